#pragma once

#include "PXPageViewController.h"
#include "PXPageViewControllerDataSource.h"
#include "PXPageViewControllerDelegate.h"

#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <ostream>

// One page of a book of numbered pages; a new view for every question, as
// the reader builds them.
class FakePage : public QWidget {
public:
    FakePage(int index, bool back)
        : index(index)
        , back(back)
    {
    }
    const int index;
    const bool back;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), back ? QColor(0xDD, 0xEE, 0xFF) : QColor(0xFF, 0xF8, 0xE8));
        painter.drawText(rect(), Qt::AlignCenter, QString::number(index));
    }
};

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[" << list.join(QStringLiteral(", ")).toStdString() << "]";
}

inline int pageIndex(QWidget* view)
{
    auto* page = dynamic_cast<FakePage*>(view);
    return page ? page->index : -1;
}

// The page-turn controller's data source and delegate over a book of
// `pageCount` pages; every question and report is logged.
class FakeReader final : public QObject, public PXPageViewControllerDataSource, public PXPageViewControllerDelegate {
public:
    explicit FakeReader(int pageCount)
        : m_pageCount(pageCount)
    {
    }

    FakePage* page(int index, bool back = false) { return new FakePage(index, back); }

    QWidget* beforeView(PXPageViewController*, QWidget* view) override
    {
        const int index = pageIndex(view);
        log << QStringLiteral("before %1").arg(index);
        return index > 0 ? page(index - 1) : nullptr;
    }
    QWidget* afterView(PXPageViewController*, QWidget* view) override
    {
        const int index = pageIndex(view);
        log << QStringLiteral("after %1").arg(index);
        return index >= 0 && index + 1 < m_pageCount ? page(index + 1) : nullptr;
    }
    QWidget* backgroundView(PXPageViewController*, QWidget* view) override
    {
        const int index = pageIndex(view);
        log << QStringLiteral("background %1").arg(index);
        return index >= 0 ? page(index, true) : nullptr;
    }
    void currentView(PXPageViewController*, QWidget* view) override
    {
        current = view;
        log << QStringLiteral("current %1").arg(pageIndex(view));
    }

    QStringList log;
    QPointer<QWidget> current;

private:
    int m_pageCount;
};
