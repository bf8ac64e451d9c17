/*
 * Holds the helpers shared by the page-container tests. FakePage paints its index on a front or
 * back colour, and pageIndex and pageIndexes read back the index stamped on views. FakeReader
 * answers PXPageViewController's data-source and delegate questions for a book of pageCount pages.
 * Each answer builds a new view, through the optional factory or as a FakePage, stamps its index,
 * sizes it to the controller's view and logs the question. Current-view reports are logged and
 * kept in current.
 */
#pragma once

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"
#include "ReaderMoxSDK/pxreader/PXPageViewControllerDataSource.h"
#include "ReaderMoxSDK/pxreader/PXPageViewControllerDelegate.h"

#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>

namespace moxsdk {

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
        // Front and back get different fills, so a back view can be told from a front view on
        // screen.
        painter.fillRect(rect(), back ? QColor(0xDD, 0xEE, 0xFF) : QColor(0xFF, 0xF8, 0xE8));
        painter.drawText(rect(), Qt::AlignCenter, QString::number(index));
    }
};

// Makes failed log comparisons print as a bracketed, comma-separated list.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[" << list.join(QStringLiteral(", ")).toStdString() << "]";
}

inline int pageIndex(QWidget* view)
{
    // A null view gives -1; a view never stamped reads 0, because an empty QVariant converts to 0.
    return view ? view->property("pageIndex").toInt() : -1;
}

inline QList<int> pageIndexes(const QList<QWidget*>& views)
{
    QList<int> indexes;
    for (QWidget* view : views)
        indexes.append(pageIndex(view));
    return indexes;
}

// The page-turn controller's data source and delegate over a book of
// `pageCount` pages; every question and report is logged.
class FakeReader final : public QObject, public PXPageViewControllerDataSource, public PXPageViewControllerDelegate {
public:
    using PageFactory = std::function<QWidget*(int index, bool back)>;

    explicit FakeReader(int pageCount, PageFactory factory = {})
        : m_pageCount(pageCount)
        , m_factory(std::move(factory))
    {
    }

    QWidget* page(int index, bool back = false)
    {
        // A test can supply its own page widgets through the factory; the index is stamped on them
        // either way.
        QWidget* view = m_factory ? m_factory(index, back) : new FakePage(index, back);
        view->setProperty("pageIndex", index);
        return view;
    }

    // Like the reader, pages come at the size of the controller's view.
    QWidget* beforeView(PXPageViewController* in, QWidget* view) override
    {
        const int index = pageIndex(view);
        log << QStringLiteral("before %1").arg(index);
        return index > 0 ? sized(page(index - 1), in) : nullptr;
    }
    QWidget* afterView(PXPageViewController* in, QWidget* view) override
    {
        const int index = pageIndex(view);
        log << QStringLiteral("after %1").arg(index);
        return index >= 0 && index + 1 < m_pageCount ? sized(page(index + 1), in) : nullptr;
    }
    QWidget* backgroundView(PXPageViewController* in, QWidget* view) override
    {
        const int index = pageIndex(view);
        log << QStringLiteral("background %1").arg(index);
        // The back of a page keeps the page's own index; any view stamped with a non-negative
        // index gets one.
        return index >= 0 ? sized(page(index, true), in) : nullptr;
    }
    void currentView(PXPageViewController*, QWidget* view) override
    {
        current = view;
        log << QStringLiteral("current %1").arg(pageIndex(view));
    }

    QStringList log;
    // QPointer reads null once the reported view is deleted, so checks on it don't touch freed
    // memory.
    QPointer<QWidget> current;

private:
    static QWidget* sized(QWidget* page, PXPageViewController* in)
    {
        // The controller view's rect starts at 0,0, so the page fills that view exactly.
        page->setGeometry(in->view()->rect());
        return page;
    }

    int m_pageCount;
    PageFactory m_factory;
};

} // namespace moxsdk
