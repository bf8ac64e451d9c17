/*
 * Puts placeholders over a view. attachNew retires any former SpaceView child, then makes a new
 * one covering the view and installs it as the view's event filter so it follows resizes. present
 * then lays it out, raises it and shows it. spaceView finds the placeholder as a direct child, and
 * the one-per-view rule rests on that lookup.
 */
#include "ReaderMoxSDK/core/screens/SpaceViews.h"

#include "ReaderMoxSDK/core/user/RegisteredUser.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include <QLabel>
#include <QPushButton>

namespace moxsdk {

namespace {

SpaceView* attachNew(QWidget* view, SpaceView::PositionType positionType)
{
    if (SpaceView* former = spaceView(view)) {
        // The former may be running its own retry handler: let it finish.
        former->hide();
        // Unparented at once so spaceView stops finding it, while deleteLater waits for the event
        // loop.
        former->setParent(nullptr);
        former->deleteLater();
    }
    auto* placeholder = BaseView::make<SpaceView>(view);
    placeholder->setObjectName(QStringLiteral("spaceView"));
    placeholder->setPositionType(positionType);
    placeholder->setGeometry(view->rect());
    view->installEventFilter(placeholder);
    return placeholder;
}

void setPicture(SpaceView* placeholder, const QString& name)
{
    const QPixmap picture = SDKImageLoader::image(name);
    placeholder->iconImageView()->setPixmap(picture);
    // Sized in device-independent pixels, so a 120×120-pixel picture at device pixel ratio 2 takes
    // 60×60.
    placeholder->iconImageView()->setFixedSize(picture.deviceIndependentSize().toSize());
}

void present(SpaceView* placeholder)
{
    // Setting the same PositionType again reruns the stack layout after the text, picture and
    // button changes. raise puts the placeholder above siblings added since.
    placeholder->setPositionType(placeholder->positionType());
    placeholder->raise();
    placeholder->show();
}

} // namespace

void showEmptyView(QWidget* view, const QString& title, const std::optional<QString>& imageName)
{
    if (!view)
        return;
    SpaceView* placeholder = attachNew(view, SpaceView::PositionType::center(0));
    placeholder->setAutoFillBackground(true);
    QPalette palette = placeholder->palette();
    palette.setColor(QPalette::Window, Qt::white);
    placeholder->setPalette(palette);
    placeholder->messgaeLabel()->setText(title);
    placeholder->button()->hide();
    setPicture(placeholder, imageName.value_or(QStringLiteral("mox_sdk_no_history")));
    present(placeholder);
}

void showFaildView(QWidget* view, SpaceView::PositionType positionType, std::function<void(QPushButton*)> handler)
{
    if (!view)
        return;
    SpaceView* placeholder = attachNew(view, positionType);
    placeholder->buttonClickHandler = [handler = std::move(handler)](QPushButton* button) {
        // A start whose registration failed tries again with the user's retry.
        RegisteredUser::registerIfNone();
        if (handler)
            handler(button);
    };
    placeholder->messgaeLabel()->setText(QStringLiteral("网络加载失败"));
    placeholder->button()->setText(QStringLiteral("点击重试"));
    setPicture(placeholder, QStringLiteral("mox_sdk_error"));
    present(placeholder);
}

void hideSpaceView(QWidget* view)
{
    if (SpaceView* placeholder = spaceView(view))
        placeholder->hide();
}

SpaceView* spaceView(const QWidget* view)
{
    // A null view gives nullptr; only direct children count, so a nested view's placeholder is
    // never taken for this view's.
    return view ? view->findChild<SpaceView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace moxsdk
