#pragma once

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include <QColor>

namespace moxsdk {

// A table row. Subclasses put their views in contentView(); in editing mode
// the content moves right to make room for the selection circle.
class TableViewCell : public ReusableView {
    Q_OBJECT
public:
    explicit TableViewCell(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);
    // Colour of the selection circle's mark.
    void setTintColor(const QColor& color);

    bool hasHeightForWidth() const override { return true; }
    // The content's height at the width it gets (self-sizing rows).
    int heightForWidth(int width) const override;

    static constexpr int kEditingIndent = 38;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeContent();

    QWidget* m_contentView;
    bool m_editing = false;
    QColor m_tintColor = QColor(0x00, 0x7a, 0xff);
};

} // namespace moxsdk
