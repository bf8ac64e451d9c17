/*
 * Builds an alert or action sheet when its view loads: a dimmed backdrop holding one panel, filled
 * with a header from the title and message and one button per action added before loading.
 * loadView gives m_buttons one null slot per action, and makeButton fills the slot of each button
 * it creates. Every click goes through trigger. It acts only on the first click, dismisses the
 * controller and runs the action's handler afterwards.
 */
#include "ReaderMoxSDK/platform/ui/AlertController.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace moxsdk {

namespace {
constexpr int kAlertWidth = 270;
constexpr int kAlertButtonHeight = 44;
constexpr int kSheetButtonHeight = 57;
constexpr int kSheetMargin = 8;
const QColor kSystemBlue(0x00, 0x7A, 0xFF);
const QColor kSystemRed(0xFF, 0x3B, 0x30);
const QColor kSeparator(0xDB, 0xDB, 0xDB);

// The dimmed backdrop; keeps its panel in place when resized.
class BackdropView : public QWidget {
public:
    // The backdrop places this panel on each resize; while it is null, nothing is placed.
    QWidget* panel = nullptr;
    // True for action sheets: the panel then sits at the bottom above the safe area instead of in
    // the middle.
    bool atBottom = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 102));
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (!panel)
            return;
        // The height comes from heightForWidth when the layout gives one, else from the size hint.
        const QSize size(panel->width(), panel->heightForWidth(panel->width()) > 0
                ? panel->heightForWidth(panel->width())
                : panel->sizeHint().height());
        const int x = (width() - size.width()) / 2;
        const int bottomInset = ScreenMetrics::current().safeAreaInsets.bottom();
        // Example: backdrop 800 high, bottom inset 34, panel 200 high gives y = 800 - 34 - 8 - 200
        // = 558 for a sheet, and (800 - 200) / 2 = 300 for an alert.
        const int y = atBottom ? height() - bottomInset - kSheetMargin - size.height() : (height() - size.height()) / 2;
        panel->setGeometry(x, y, size.width(), size.height());
    }
};

// A white box with rounded corners.
class RoundedPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(rect(), 13, 13);
    }
};

QFrame* separator(QWidget* parent, Qt::Orientation orientation)
{
    auto* line = new QFrame(parent);
    // Auto-fill paints the Window colour, so the 1-pixel frame shows as a kSeparator line.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kSeparator);
    line->setPalette(palette);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}
}

AlertController::AlertController(const QString& title, const QString& message, Style style, QObject* parent)
    : ViewController(parent)
    , m_message(message)
    , m_style(style)
{
    setTitle(title);
    setModalPresentationStyle(PresentationStyle::OverFullScreen);
    setViewFont(kitFont());
}

void AlertController::addAction(const AlertAction& action)
{
    m_actions.append(action);
}

QPushButton* AlertController::button(int actionIndex) const
{
    return m_buttons.value(actionIndex);
}

void AlertController::loadView()
{
    auto* backdrop = new BackdropView;
    // makeButton writes into these slots by index, so they must exist before any panel is built.
    m_buttons = QList<QPushButton*>(m_actions.size(), nullptr);
    backdrop->atBottom = m_style == Style::ActionSheet;
    backdrop->panel = m_style == Style::ActionSheet ? makeSheetPanel(backdrop) : makeAlertPanel(backdrop);
    setView(backdrop);
}

QWidget* AlertController::makeHeader(QWidget* parent, bool sheet)
{
    auto* header = new QWidget(parent);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(16, sheet ? 14 : 20, 16, sheet ? 14 : 20);
    layout->setSpacing(4);
    auto addLabel = [&](const QString& text, int pixelSize, bool bold, QColor color) {
        auto* label = new QLabel(text, header);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        QFont font = kitFont();
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
        layout->addWidget(label);
    };
    // A sheet's header uses smaller grey text; an alert's title is larger and black.
    if (!title().isEmpty())
        addLabel(title(), sheet ? 13 : 17, true, sheet ? QColor(0x8F, 0x8F, 0x8F) : QColor(Qt::black));
    if (!m_message.isEmpty())
        addLabel(m_message, 13, false, sheet ? QColor(0x8F, 0x8F, 0x8F) : QColor(Qt::black));
    return header;
}

QPushButton* AlertController::makeButton(int actionIndex, QWidget* parent, bool sheet)
{
    const AlertAction& action = m_actions[actionIndex];
    auto* button = new QPushButton(action.title, parent);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(sheet ? kSheetButtonHeight : kAlertButtonHeight);
    QFont font = kitFont();
    font.setPixelSize(sheet ? 20 : 17);
    // Only cancel titles are bold.
    font.setBold(action.style == AlertAction::Style::Cancel);
    button->setFont(font);
    QColor color = action.titleColor;
    // An invalid titleColor falls back to red for destructive actions and blue otherwise.
    if (!color.isValid())
        color = action.style == AlertAction::Style::Destructive ? kSystemRed : kSystemBlue;
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }")
                              .arg(color.name()));
    // The index is captured, not the action, so trigger reads the action at click time.
    connect(button, &QPushButton::clicked, this, [this, actionIndex] { trigger(actionIndex); });
    m_buttons[actionIndex] = button;
    return button;
}

// Two buttons sit side by side, the cancel button on the left; otherwise
// they stack with the cancel button last.
QWidget* AlertController::makeAlertPanel(QWidget* parent)
{
    auto* panel = new RoundedPanel(parent);
    panel->setFixedWidth(kAlertWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!title().isEmpty() || !m_message.isEmpty())
        layout->addWidget(makeHeader(panel, false));
    // Non-cancel actions keep their order and cancels follow. With exactly two actions, each
    // cancel goes to the front instead. Example: [OK, Cancel] gives [1, 0]; [A, Cancel, B] gives
    // [0, 2, 1].
    QList<int> order;
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].style != AlertAction::Style::Cancel)
            order.append(i);
    }
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].style == AlertAction::Style::Cancel)
            order.insert(m_actions.size() == 2 ? 0 : order.size(), i);
    }
    // Two buttons share a row split by a vertical line. Any other count stacks the buttons, each
    // under a horizontal line that also separates the first from the header.
    if (order.size() == 2) {
        layout->addWidget(separator(panel, Qt::Horizontal));
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(makeButton(order[0], panel, false));
        row->addWidget(separator(panel, Qt::Vertical));
        row->addWidget(makeButton(order[1], panel, false));
        layout->addLayout(row);
    } else {
        for (int index : order) {
            layout->addWidget(separator(panel, Qt::Horizontal));
            layout->addWidget(makeButton(index, panel, false));
        }
    }
    return panel;
}

QWidget* AlertController::makeSheetPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    // The sheet spans the screen less one margin on each side.
    panel->setFixedWidth(ScreenMetrics::current().width() - 2 * kSheetMargin);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSheetMargin);
    auto* group = new RoundedPanel(panel);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(0);
    // Tracks whether the group has any content yet, so separators go only between items.
    bool first = true;
    if (!title().isEmpty() || !m_message.isEmpty()) {
        groupLayout->addWidget(makeHeader(group, true));
        first = false;
    }
    int cancelIndex = -1;
    for (int i = 0; i < m_actions.size(); ++i) {
        // Only the first cancel action gets its own box; any later cancel stays in the main list.
        if (m_actions[i].style == AlertAction::Style::Cancel && cancelIndex < 0) {
            cancelIndex = i;
            continue;
        }
        if (!first)
            groupLayout->addWidget(separator(group, Qt::Horizontal));
        groupLayout->addWidget(makeButton(i, group, true));
        first = false;
    }
    // A group with neither header nor buttons is deleted instead of showing as an empty box.
    if (!first)
        layout->addWidget(group);
    else
        delete group;
    if (cancelIndex >= 0) {
        auto* cancelGroup = new RoundedPanel(panel);
        auto* cancelLayout = new QVBoxLayout(cancelGroup);
        cancelLayout->setContentsMargins(0, 0, 0, 0);
        cancelLayout->addWidget(makeButton(cancelIndex, cancelGroup, true));
        layout->addWidget(cancelGroup);
    }
    return panel;
}

void AlertController::trigger(int actionIndex)
{
    // The flag is never reset, so a second click during dismissal is ignored and handlers run at
    // most once per controller.
    if (m_triggered)
        return;
    m_triggered = true;
    // Copied so that the completion carries the action itself and does not read m_actions after
    // dismissal.
    const AlertAction action = m_actions[actionIndex];
    dismiss(true, [action] {
        if (action.handler)
            action.handler(action);
    });
}

} // namespace moxsdk
