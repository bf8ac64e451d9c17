/*
 * The host's own screen: a form of buttons that open the kit from this screen by tab, by book id,
 * by reader address or by a typed route address. Another button asks the host to show the embedded
 * store front, and a read-only log sits below. Widgets are built lazily in loadView, and appendLog
 * writes only once that view exists.
 */
#include "HostScreen.h"

#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

// Gives each button a minimum height of 40, the accent style and the object name passed in.
QPushButton* actionButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    button->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #E94416; border-radius: 8px; }"));
    return button;
}

} // namespace

HostScreen::HostScreen(qint64 bookId, QObject* parent)
    : ViewController(parent)
    , m_bookId(bookId)
{
    setTitle(QStringLiteral("宿主应用"));
}

void HostScreen::appendLog(const QString& line)
{
    // m_log is null until loadView has run, so lines logged before then are dropped.
    if (m_log)
        m_log->appendPlainText(line);
}

void HostScreen::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(0xF7, 0xF7, 0xF7));
    view->setPalette(palette);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(20, 64, 20, 20);
    layout->setSpacing(12);

    auto* heading = new QLabel(QStringLiteral("宿主应用 · 阅读组件演示"), view);
    heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: #4A4A4A;"));
    layout->addWidget(heading);

    QPushButton* shelf = actionButton(QStringLiteral("打开书架（书架页签）"), QStringLiteral("openTabRoot"), view);
    // Calls the kit's opener with only the presenting screen, with no book or address.
    connect(shelf, &QPushButton::clicked, this, [this] { ReaderTavSDK::shared().openTavSdkFromViewController(this); });
    layout->addWidget(shelf);

    auto* bookRow = new QHBoxLayout;
    m_book = new QSpinBox(view);
    // The box starts at the book id passed in, cast to int; QSpinBox clamps any value outside 1 to
    // 999999999 into that range.
    m_book->setRange(1, 999999999);
    m_book->setValue(static_cast<int>(m_bookId));
    m_book->setMinimumHeight(40);
    bookRow->addWidget(m_book);
    QPushButton* detail = actionButton(QStringLiteral("打开书籍详情"), QStringLiteral("openBookDetail"), view);
    connect(detail, &QPushButton::clicked, this,
        [this] { ReaderTavSDK::shared().openTavSdkFromViewController(this, qint64(m_book->value())); });
    bookRow->addWidget(detail, 1);
    QPushButton* read = actionButton(QStringLiteral("开始阅读"), QStringLiteral("openReader"), view);
    connect(read, &QPushButton::clicked, this, [this] {
        ReaderTavSDK::shared().openTavSdkFromViewController(this, QStringLiteral("moxpath://reader/%1").arg(m_book->value()));
    });
    bookRow->addWidget(read, 1);
    layout->addLayout(bookRow);

    // Prefilled with the search route; any typed text is passed to the kit as it is.
    m_address = new QLineEdit(QStringLiteral("moxpath://search"), view);
    m_address->setMinimumHeight(40);
    layout->addWidget(m_address);
    QPushButton* route = actionButton(QStringLiteral("按路由地址打开"), QStringLiteral("openAddress"), view);
    connect(route, &QPushButton::clicked, this,
        [this] { ReaderTavSDK::shared().openTavSdkFromViewController(this, m_address->text()); });
    layout->addWidget(route);

    QPushButton* embedded = actionButton(QStringLiteral("嵌入式书城首页"), QStringLiteral("showEmbedded"), view);
    // Only emits the signal; HostApp connects it to switch its tab bar to the embedded page.
    connect(embedded, &QPushButton::clicked, this, &HostScreen::embeddedHomeRequested);
    layout->addWidget(embedded);

    auto* logTitle = new QLabel(QStringLiteral("组件回报"), view);
    logTitle->setStyleSheet(QStringLiteral("color: #9B9B9B;"));
    layout->addWidget(logTitle);
    m_log = new QPlainTextEdit(view);
    m_log->setObjectName(QStringLiteral("hostLog"));
    m_log->setReadOnly(true);
    m_log->setStyleSheet(QStringLiteral("font-size: 11px; color: #4A4A4A; background: white;"));
    // Stretch factor 1 lets the log take the space left below the buttons.
    layout->addWidget(m_log, 1);
    setView(view);
}

} // namespace moxsdk
