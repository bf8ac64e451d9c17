#pragma once

#include "ReaderMoxSDK/core/host/AdDelegates.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace moxsdk {

// A host that answers every list-cell advertisement request with a new view
// and keeps each request's render handler, for the test to report a size through.
class FakeCellAds : public BookCellAdDelegate {
public:
    bool bookCellShowAd(ViewController*) override { return true; }
    QWidget* bookCellShowAdView(ViewController*, const std::optional<QVariantMap>&) override { return nullptr; }
    QWidget* bookCellShowAdView(ViewController*, const std::optional<QVariantMap>&, RenderSuccess renderSuccess) override
    {
        renders.append(std::move(renderSuccess));
        views.append(new QWidget);
        return views.last();
    }
    // The views given out that the kit has not deleted yet.
    qsizetype aliveViews() const
    {
        return std::count_if(views.begin(), views.end(), [](const QPointer<QWidget>& view) { return !view.isNull(); });
    }
    // In the order the slots asked.
    QList<RenderSuccess> renders;
    QList<QPointer<QWidget>> views;
};

} // namespace moxsdk
