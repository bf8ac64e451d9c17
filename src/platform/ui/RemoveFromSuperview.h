#pragma once

class QWidget;

namespace moxsdk {

// Takes a view out of the view it sits in. Views are shared with whoever
// made them: one that nobody puts into a view again by the next turn of the
// event loop is deleted, so dropped pages do not pile up.
void removeFromSuperview(QWidget* view);

} // namespace moxsdk
