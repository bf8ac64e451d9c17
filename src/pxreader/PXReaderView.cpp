#include "ReaderMoxSDK/pxreader/PXReaderView.h"

#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"
#include "ReaderMoxSDK/pxreader/PXReaderSegmentPainter.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"
#include "ReaderMoxSDK/platform/ui/LongPressGestureRecognizer.h"

#include <QPainter>

namespace moxsdk {

namespace {

// What one draw reads, copied on the main thread: the page's lines, the
// configuration's drawing fields and the text layout. The main thread may go
// on changing selection, attributes and configuration meanwhile.
struct PageSnapshot {
    PXReaderSegment page { 0, nullptr, std::nullopt };
    std::shared_ptr<const PXReaderConfig> config;
    std::shared_ptr<const TextLayoutBackend> backend;
};

std::shared_ptr<const PageSnapshot> takeSnapshot(const PXReaderSegment& segment,
    std::shared_ptr<const TextLayoutBackend> backend)
{
    auto snapshot = std::make_shared<PageSnapshot>();
    if (const auto config = segment.config.lock())
        snapshot->config = config->snapshot();
    snapshot->page.size = segment.size;
    for (const PXLinePtr& line : segment.lines) {
        if (line->text)
            snapshot->page.lines.append(std::make_shared<PXLine>(*line));
    }
    snapshot->backend = std::move(backend);
    return snapshot;
}

// The selection fill of one line: from the end of the paragraph prefix to the
// end of the glyphs, under the text.
void drawSelectedPath(const PXLine& line, QPainter& context, const PXReaderConfig& config)
{
    if (!line.isSelected)
        return;
    const QRectF& frame = line.frame;
    const QRectF fill(frame.x() + line.paragraphPrefixStartWidth, frame.y(),
        line.lineGlyphPathWidth - line.paragraphPrefixStartWidth, frame.height());
    context.fillRect(fill, config.paragraphSelectedColor);
}

// Hit test of a paragraph part: the bottom and right edges belong to what
// follows, so a press where two parts meet reports only the lower one.
bool frameContains(const QRectF& frame, QPointF point)
{
    return point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top()
        && point.y() < frame.bottom();
}

} // namespace

PXReaderView::PXReaderView(const QRectF& frame, QWidget* parent)
    : QWidget(parent)
    , m_layer(this, this)
    , m_textBackend(TextLayoutBackend::standard())
{
    setGeometry(frame.toRect());
    // A bitmap arrives on its own turn of the main loop; nothing else would
    // bring it (or the background it was drawn for) to the screen.
    connect(&m_layer, &RGAsyncLayer::contentsChanged, this, qOverload<>(&QWidget::update));
    m_layer.setNeedsDisplay();
    m_longPress = new LongPressGestureRecognizer(this);
    connect(m_longPress, &LongPressGestureRecognizer::stateChanged, this, [this] { longHandler(*m_longPress); });
}

PXReaderView::~PXReaderView() = default;

PXReaderView* PXReaderView::view(const PXReaderSegmentPtr& segment, QWidget* parent)
{
    auto* view = new PXReaderView(QRectF(QPointF(), segment ? segment->size : QSizeF()), parent);
    view->setContextData(segment);
    return view;
}

void PXReaderView::setParagraphTailView(ParagraphTailView factory)
{
    m_paragraphTailView = std::move(factory);
}

void PXReaderView::setParagraphSelected(ParagraphSelected handler)
{
    m_paragraphSelected = std::move(handler);
}

void PXReaderView::setBackground(bool isBackground)
{
    m_isBackground = isBackground;
}

void PXReaderView::setBackgroundColor(const QColor& color)
{
    // Reaches the layer when the next draw starts.
    m_backgroundColor = color;
}

void PXReaderView::setTextBackend(std::shared_ptr<const TextLayoutBackend> backend)
{
    m_textBackend = std::move(backend);
}

void PXReaderView::removeViews(QList<QPointer<QWidget>>& views)
{
    for (const auto& view : std::as_const(views)) {
        if (view) {
            view->hide();
            view->deleteLater();
        }
    }
    views.clear();
}

void PXReaderView::setContextData(PXReaderSegmentPtr segment)
{
    removeViews(m_placeholderViews);
    m_contextData = std::move(segment);
    renderParagraphMessage();
    const auto generation = ++m_placeholderGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, generation, segment = m_contextData] {
            if (generation == m_placeholderGeneration)
                placePlaceholderViews(segment);
        },
        Qt::QueuedConnection);
}

void PXReaderView::placePlaceholderViews(const PXReaderSegmentPtr& segment)
{
    if (!segment || !segment->placeholders)
        return;
    for (const PXReaderPlaceholderPtr& placeholder : std::as_const(*segment->placeholders)) {
        placeholder->readerView = this;
        if (!placeholder->customView)
            continue;
        // The factory positions its view in the slot itself.
        if (QWidget* slotView = placeholder->customView(*placeholder)) {
            m_placeholderViews.append(slotView);
            slotView->setParent(this);
            slotView->show();
        }
    }
}

void PXReaderView::renderParagraphMessage()
{
    removeViews(m_paragraphTailViews);
    const auto generation = ++m_tailGeneration;
    if (!m_contextData)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, segment = m_contextData] {
            if (generation != m_tailGeneration)
                return;
            for (const PXLinePtr& line : std::as_const(segment->lines))
                paragraphTail(line);
        },
        Qt::QueuedConnection);
    m_layer.setNeedsDisplay();
}

void PXReaderView::paragraphTail(const PXLinePtr& line)
{
    if (line->endType != PXLineEndType::paragraph || !m_contextData || m_contextData->paragraphInfos.isEmpty())
        return;
    const auto& parts = m_contextData->paragraphInfos;
    const auto part = std::find_if(parts.begin(), parts.end(),
        [&line](const PXReaderParagraphInfoPtr& info) { return !info->lines.isEmpty() && info->lines.last() == line; });
    // The tail stands in the superview, so a view without one gets none (and
    // the factory is not asked for a view that could not be placed).
    if (part == parts.end() || !m_paragraphTailView || !parentWidget())
        return;
    QWidget* tail = m_paragraphTailView(*part, line->frame);
    if (!tail)
        return;
    const QRectF& frame = line->frame;
    QSizeF size = tail->size();
    if (size.isNull())
        size = QSizeF(frame.height(), frame.height());
    const QPointF origin(frame.x() + line->lineGlyphPathWidth, frame.y() + frame.height() / 2 - size.height() / 2);
    // A tail its factory hid stays hidden (a bubble with nothing to count).
    const bool hidden = tail->isHidden() && tail->testAttribute(Qt::WA_WState_ExplicitShowHide);
    tail->setParent(parentWidget());
    tail->setGeometry(QRectF(mapToParent(origin), size).toRect());
    m_paragraphTailViews.append(tail);
    tail->setVisible(!hidden);
}

void PXReaderView::longHandler(LongPressGestureRecognizer& longPress)
{
    if (longPress.state() != LongPressGestureRecognizer::State::Began)
        return;
    const QPointF location = longPress.location();
    if (!m_contextData)
        return;
    // Copied: the handler may change the page.
    const auto parts = m_contextData->paragraphInfos;
    for (const PXReaderParagraphInfoPtr& part : parts) {
        if (frameContains(part->frame, location) && part->canSelected && m_paragraphSelected)
            m_paragraphSelected(part, *this);
    }
}

std::shared_ptr<RGAsyncLayerDisplayTask> PXReaderView::newAsyncDisplayTask()
{
    auto task = std::make_shared<RGAsyncLayerDisplayTask>();
    task->willDisplay = [view = QPointer<PXReaderView>(this)](RGAsyncLayer& layer) {
        layer.setOpaque(false);
        layer.setContentsScale(layer.scale());
        layer.setBackgroundColor(view ? std::optional<QColor>(view->m_backgroundColor) : std::nullopt);
    };
    // Without a page there is nothing to draw: no bitmap at all, rather than
    // a blank one made and filled for nothing.
    if (!m_contextData)
        return task;
    std::shared_ptr<const PageSnapshot> snapshot = takeSnapshot(*m_contextData, m_textBackend);
    task->display = [snapshot](QPainter& context, QSizeF, const RGAsyncLayerDisplayTask::IsCancelled& isCancelled) {
        if (isCancelled() || !snapshot || !snapshot->config)
            return;
        const PXReaderConfig& config = *snapshot->config;
        PXReaderSegmentPainter::draw(snapshot->page, config, context, *snapshot->backend,
            [&context, &config](const PXLine& line) { drawSelectedPath(line, context, config); });
    };
    return task;
}

void PXReaderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const auto background = m_layer.backgroundColor())
        painter.fillRect(rect(), *background);
    if (!m_layer.contents().isNull())
        painter.drawImage(QPointF(), m_layer.contents());
}

} // namespace moxsdk
