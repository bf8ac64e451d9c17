#include "ChapterGenerator.h"

#include "ReaderMoxSDK/platform/ui/PageCurlRenderer.h"

#include <QPainter>
#include <QPixmap>
#include <QTextOption>

#include <benchmark/benchmark.h>

namespace moxsdk {

namespace {
// A phone page in points, drawn at scale 2.
constexpr int kWidth = 375;
constexpr int kHeight = 812;
constexpr qreal kScale = 2;
// One drag from the right edge to the left one, in frames.
constexpr int kFramesPerDrag = 60;

QPixmap pagePixmap(int seed, QColor paper)
{
    QPixmap pixmap(QSize(kWidth, kHeight) * kScale);
    pixmap.setDevicePixelRatio(kScale);
    pixmap.fill(paper);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(19);
    painter.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    painter.drawText(QRectF(20, 60, kWidth - 40, kHeight - 110), generateChapter(600 + seed), option);
    return pixmap;
}

struct Frame {
    QImage target { QSize(kWidth, kHeight) * kScale, QImage::Format_ARGB32_Premultiplied };
    PageCurlRenderer::Pages pages;

    Frame()
    {
        target.setDevicePixelRatio(kScale);
        pages.leafFront = pagePixmap(1, QColor(0xF6, 0xF1, 0xE7));
        pages.beneath = pagePixmap(2, QColor(0xF6, 0xF1, 0xE7));
        QPixmap back(pages.leafFront.size());
        back.setDevicePixelRatio(kScale);
        back.fill(Qt::white);
        QPainter painter(&back);
        painter.translate(kWidth, 0);
        painter.scale(-1, 1);
        painter.drawPixmap(0, 0, pages.leafFront);
        painter.end();
        pages.leafBack = back;
    }

    qreal edgeAt(int64_t frame) const { return kWidth - 2.0 * kWidth * (frame % kFramesPerDrag) / (kFramesPerDrag - 1); }
};

// Frames of a page-curl drag: the page beneath, the flat leaf, the flap with
// the leaf's back, and both shadows, over a whole drag.
void BM_PageCurlDragFrame(benchmark::State& state)
{
    Frame frame;
    int64_t index = 0;
    for (auto _ : state) {
        QPainter painter(&frame.target);
        PageCurlRenderer::paint(painter, QSize(kWidth, kHeight), frame.pages, frame.edgeAt(index++));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items/s = frames per second at @2x");
}
BENCHMARK(BM_PageCurlDragFrame);

// Baseline: the same frame with a flat page copied over the screen, the least
// any page turn draws.
void BM_FlatPageFrame(benchmark::State& state)
{
    Frame frame;
    for (auto _ : state) {
        QPainter painter(&frame.target);
        painter.drawPixmap(QRectF(0, 0, kWidth, kHeight), frame.pages.leafFront, QRectF(frame.pages.leafFront.rect()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FlatPageFrame);
}

} // namespace moxsdk
