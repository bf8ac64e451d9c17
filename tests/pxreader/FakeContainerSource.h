/*
 * Serves as data source and delegate for any page container built on the same neighbour questions;
 * the three type parameters pick the container, source and delegate types. beforeView and
 * afterView build a fresh FakePage for the page next to the centre page, out of a book of
 * pageCount pages, stamped with its index and sized to pageSize. Each question and each
 * current-page report is added to log, which the tests compare.
 */
#pragma once

#include "FakeReader.h"

#include <QObject>
#include <QStringList>
#include <QWidget>

namespace moxsdk {

// Data source and delegate of one container over a book of numbered pages,
// logging every question and report; pages come at `pageSize`.
template<typename Container, typename DataSource, typename Delegate>
class FakeContainerSource final : public QObject, public DataSource, public Delegate {
public:
    FakeContainerSource(int pageCount, QSize pageSize)
        : m_pageCount(pageCount)
        , m_pageSize(pageSize)
    {
    }

    QWidget* page(int index)
    {
        // Stamping pageIndex is what lets pageIndex() find the neighbours of a view this source
        // handed out.
        auto* view = new FakePage(index, false);
        view->setProperty("pageIndex", index);
        view->resize(m_pageSize);
        return view;
    }

    QWidget* beforeView(Container*, QWidget* centerView) override
    {
        const int index = pageIndex(centerView);
        log << QStringLiteral("before %1").arg(index);
        // Page 0 has nothing before it. With 10 pages, "after 9" also returns null, and a view
        // read as -1 gets no neighbour.
        return index > 0 ? page(index - 1) : nullptr;
    }
    QWidget* afterView(Container*, QWidget* centerView) override
    {
        const int index = pageIndex(centerView);
        log << QStringLiteral("after %1").arg(index);
        return index >= 0 && index + 1 < m_pageCount ? page(index + 1) : nullptr;
    }
    void centerViewDidChanged(Container*, QWidget* centerView) override
    {
        // A null centre view is logged as "current none"; other views are logged with their
        // stamped index.
        log << (centerView ? QStringLiteral("current %1").arg(pageIndex(centerView)) : QStringLiteral("current none"));
    }

    QStringList log;

private:
    int m_pageCount;
    QSize m_pageSize;
};

} // namespace moxsdk
