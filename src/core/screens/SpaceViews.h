#pragma once

#include "ReaderMoxSDK/core/screens/SpaceView.h"

#include <optional>

namespace moxsdk {

// Placeholders over any view. Showing one replaces the view's former one.

// White, with the picture (by default "mox_sdk_no_history") and the title; no button.
void showEmptyView(QWidget* view, const QString& title, const std::optional<QString>& imageName = std::nullopt);
// See-through, "网络加载失败" and the retry button "点击重试", which asks for
// the device user's registration while none is stored, runs the handler and
// takes the placeholder away.
void showFaildView(QWidget* view, SpaceView::PositionType positionType, std::function<void(QPushButton*)> handler);
// Takes the view's placeholder off the screen; the view keeps it until the
// next one replaces it.
void hideSpaceView(QWidget* view);
// The view's placeholder, if it has one.
SpaceView* spaceView(const QWidget* view);

} // namespace moxsdk
