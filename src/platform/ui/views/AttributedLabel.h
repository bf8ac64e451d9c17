#pragma once

#include "ReaderMoxSDK/platform/ui/views/AttributedString.h"

#include <QWidget>

namespace moxsdk {

// A label for attributed text: wraps at word boundaries, shows at most
// numberOfLines lines (0: all) and ends a cut text with "…" when truncating
// the tail. The text block is centred vertically, like a platform label.
class AttributedLabel : public QWidget {
    Q_OBJECT
public:
    enum class LineBreakMode { WordWrap, TruncatingTail };

    explicit AttributedLabel(QWidget* parent = nullptr);

    QString text() const { return m_text.text(); }
    // Plain text in the label's font and text colour.
    void setText(const QString& text);
    AttributedString attributedText() const { return m_text; }
    void setAttributedText(const AttributedString& text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);

    // Whether the text needs more lines than the label shows at its width.
    bool isTruncated() const;
    // What the label shows on each line at its width, the "…" included.
    QStringList visibleLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shownLineCount(int available) const;
    // The last shown line cut to fit with "…" after it.
    AttributedString truncatedTail(int start, qreal width) const;

    AttributedString m_text;
    QColor m_textColor = Qt::black;
    int m_numberOfLines = 1;
    LineBreakMode m_lineBreakMode = LineBreakMode::TruncatingTail;
};

} // namespace moxsdk
