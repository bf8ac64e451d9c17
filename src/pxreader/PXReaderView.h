#pragma once

#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"
#include "ReaderMoxSDK/pxreader/RGAsyncLayer.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace moxsdk {

class LongPressGestureRecognizer;
class TextLayoutBackend;

// The engine's view of one page: draws the page's lines off the main thread,
// with a fill behind the lines of selected paragraph parts, shows the views
// of the page's reserved slots, places the owner's tail view after each
// paragraph's last line, and reports a long press on a selectable part.
class PXReaderView : public QWidget, public RGAsyncLayerDelegate {
    Q_OBJECT

public:
    // Given a paragraph part and the frame of its last line, the view to
    // stand after that line, or nullptr.
    using ParagraphTailView = std::function<QWidget*(const PXReaderParagraphInfoPtr& paragraph, QRectF lastLineFrame)>;
    using ParagraphSelected = std::function<void(const PXReaderParagraphInfoPtr& paragraph, PXReaderView& view)>;

    explicit PXReaderView(const QRectF& frame = QRectF(), QWidget* parent = nullptr);
    ~PXReaderView() override;

    // A view of the page's size showing it.
    static PXReaderView* view(const PXReaderSegmentPtr& segment, QWidget* parent = nullptr);

    const ParagraphTailView& paragraphTailView() const { return m_paragraphTailView; }
    void setParagraphTailView(ParagraphTailView factory);
    const ParagraphSelected& paragraphSelected() const { return m_paragraphSelected; }
    void setParagraphSelected(ParagraphSelected handler);

    // The view shows the back of a curled page; read by the host's views.
    bool isBackground() const { return m_isBackground; }
    void setBackground(bool isBackground);

    LongPressGestureRecognizer* longPress() const { return m_longPress; }

    const PXReaderSegmentPtr& contextData() const { return m_contextData; }
    // Shows a page: its slot views and tail views are placed on the next
    // turn of the main loop, and it is drawn again.
    void setContextData(PXReaderSegmentPtr segment);

    // Painted behind the drawn page.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);

    // Places the tail views again and redraws (after selection changes).
    void renderParagraphMessage();

    std::shared_ptr<RGAsyncLayerDisplayTask> newAsyncDisplayTask() override;

    RGAsyncLayer& layer() { return m_layer; }
    // The text layout lines are drawn with; the real fonts by default.
    void setTextBackend(std::shared_ptr<const TextLayoutBackend> backend);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void longHandler(LongPressGestureRecognizer& longPress);
    void paragraphTail(const PXLinePtr& line);
    void placePlaceholderViews(const PXReaderSegmentPtr& segment);
    static void removeViews(QList<QPointer<QWidget>>& views);

    RGAsyncLayer m_layer;
    // Held by their parents; remembered to be removed.
    QList<QPointer<QWidget>> m_paragraphTailViews;
    QList<QPointer<QWidget>> m_placeholderViews;
    ParagraphTailView m_paragraphTailView;
    ParagraphSelected m_paragraphSelected;
    bool m_isBackground = false;
    LongPressGestureRecognizer* m_longPress = nullptr;
    PXReaderSegmentPtr m_contextData;
    QColor m_backgroundColor = Qt::transparent;
    std::shared_ptr<const TextLayoutBackend> m_textBackend;
    // Move on with every page and every tail rebuild, so that placements
    // scheduled for an older state are skipped.
    quint64 m_placeholderGeneration = 0;
    quint64 m_tailGeneration = 0;
};

} // namespace moxsdk
