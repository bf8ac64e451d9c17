#pragma once

#include "host/AdDelegates.h"

#include <QWidget>

// A host that answers every list-cell advertisement request with a new view
// and keeps each request's render handler, for the test to report a size through.
class FakeCellAds : public BookCellAdDelegate {
public:
    bool bookCellShowAd(ViewController*) override { return true; }
    QWidget* bookCellShowAdView(ViewController*, const std::optional<QVariantMap>&) override { return nullptr; }
    QWidget* bookCellShowAdView(ViewController*, const std::optional<QVariantMap>&, RenderSuccess renderSuccess) override
    {
        renders.append(std::move(renderSuccess));
        return new QWidget;
    }
    // In the order the slots asked.
    QList<RenderSuccess> renders;
};
