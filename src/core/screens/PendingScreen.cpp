/*
 * Builds the page of a PendingScreen and registers PendingScreen factories under the tab-root and
 * store-front class names. registerStandIns adds a factory only for names the ClassRegistry lacks,
 * so a screen already registered under the same name keeps it. Each created screen reports the
 * class name it was made for. loadView lays out a centred title, plus an entry button for the
 * HomePage kind. viewDidLoad then adds bar buttons by kind, and the entry button leads to
 * openStoreFront.
 */
#include "ReaderMoxSDK/core/screens/PendingScreen.h"

#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/route/RouteTargetTab.h"
#include "ReaderMoxSDK/core/screens/BarItems.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace moxsdk {

PendingScreen::PendingScreen(const QString& className, Kind kind, QObject* parent)
    : BaseViewController(parent)
    , m_className(className)
    , m_kind(kind)
{
}

void PendingScreen::registerStandIns()
{
    // Each pair is a class name and its kind; the kind chooses the bar buttons in viewDidLoad and
    // whether loadView adds the entry button.
    const std::pair<const char*, Kind> standIns[] = {
        { "BookShelfViewController", Kind::ShelfRoot },
        { "BookCityViewController", Kind::StoreRoot },
        { "BookSortViewController", Kind::StoreRoot },
        { "BookCityContentViewController", Kind::HomePage },
    };
    for (const auto& [name, kind] : standIns) {
        const QString className = QLatin1String(name);
        // A registered name is skipped, so a second run adds nothing. The factory captures name
        // and kind by value, so each screen it makes reports that name.
        if (!ClassRegistry::contains(className))
            ClassRegistry::registerFactory(className, [className, kind] { return new PendingScreen(className, kind); });
    }
}

void PendingScreen::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    auto* layout = new QVBoxLayout(view);
    layout->setAlignment(Qt::AlignCenter);
    // HomePage shows a fixed title; the other kinds show the screen's title and follow its later
    // changes through titleChanged below.
    m_titleLabel = new QLabel(m_kind == Kind::HomePage ? QStringLiteral("书城首页") : title(), view);
    m_titleLabel->setObjectName(QStringLiteral("pendingTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // QColor::name() gives "#rrggbb"; mid(1) drops the hash because the style string writes its
    // own.
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1; font-size: 20px;").arg(kColor4A.name().mid(1)));
    layout->addWidget(m_titleLabel);
    if (m_kind != Kind::HomePage)
        connect(this, &ViewController::titleChanged, m_titleLabel, &QLabel::setText);
    else {
        auto* entry = new QPushButton(QStringLiteral("进入书城"), view);
        entry->setObjectName(QStringLiteral("storeFrontEntry"));
        entry->setFixedSize(160, 40);
        entry->setFocusPolicy(Qt::NoFocus);
        entry->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #%1; border-radius: 20px; }")
                                 .arg(kColorTheme.name().mid(1)));
        connect(entry, &QPushButton::clicked, this, &PendingScreen::openStoreFront);
        // Handed to UiInteractions, whose elementClicked signal ScreenAnalytics::watchClicks
        // listens to.
        UiInteractions::shared().watch(entry);
        layout->addWidget(entry, 0, Qt::AlignCenter);
    }
    setView(view);
}

void PendingScreen::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // HomePage gets no bar buttons; the other kinds get a back button that dismisses, and
    // StoreRoot also gets the search button.
    if (m_kind == Kind::HomePage)
        return;
    createLeftBarItem(this, [this] { disMiss(); });
    if (m_kind == Kind::StoreRoot)
        createRightBarItem(this, [] { toSearch(); });
}

void PendingScreen::openStoreFront()
{
    KitHost& host = KitHost::shared();
    // Set only while the host holds no presenting controller, so one already set is kept.
    if (!host.presentingViewController)
        host.presentingViewController = this;
    RouteTargetTab().open(1);
}

} // namespace moxsdk
