/*
 * A sample book page painted with QTextLayout, for use in tests and demos. The index decides
 * whether the chapter title is drawn (page 0 only) and which of the five paragraphs comes first;
 * paragraphs then follow in rotation until the text area is full, and the page number is drawn in
 * the footer.
 */
#pragma once

#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QWidget>

// A page of a sample chapter drawn with plain Qt text layout: the chapter
// title on the first page, paragraphs with a two-character indent, the page
// number at the bottom.
class SampleChapterPage final : public QWidget {
public:
    // m_index chooses both the title page and the paragraph rotation.
    explicit SampleChapterPage(int index)
        : m_index(index)
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0xF6, 0xF1, 0xE7));
        setPalette(palette);
    }

    static QStringList paragraphs()
    {
        return {
            QStringLiteral("天刚亮，码头上的雾还没有散。阿禾背着竹篓，沿着青石台阶一级一级往下走，鞋底沾满了夜里落下的露水。"),
            QStringLiteral("“今天的船会晚些。”守灯的老人把灯罩擦得发亮，头也不抬地说，“北边起了风，浪大。”"),
            QStringLiteral("阿禾应了一声，把竹篓放在脚边。篓里是母亲连夜蒸好的米糕，用荷叶包着，还带着一点温热。她要把它们送到对岸的集市上去，换回一家人下个月的灯油和盐。"),
            QStringLiteral("雾渐渐薄了，远处的水面上浮出一道灰白的影子。那是渡船的帆，被风吹得鼓起来，像一只慢慢张开翅膀的鸟。"),
            QStringLiteral("老人终于停下手里的活，眯起眼睛望了一会儿，笑道：“来了。姑娘，这一趟你可要坐稳了。”"),
        };
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const qreal margin = 20;
        const qreal width = this->width() - 2 * margin;
        qreal y = 60;
        // Only page 0 draws the title, which moves the body down by 70.
        if (m_index == 0) {
            QFont title(QStringLiteral("Noto Sans CJK SC"));
            title.setPixelSize(24);
            title.setBold(true);
            painter.setFont(title);
            painter.setPen(QColor(0x33, 0x33, 0x33));
            // On page 0 the placeholder becomes 1.
            painter.drawText(QRectF(margin, y, width, 40), QStringLiteral("第%1章 渡口").arg(m_index + 1));
            y += 70;
        }
        QFont body(QStringLiteral("Noto Sans CJK SC"));
        body.setPixelSize(19);
        painter.setFont(body);
        painter.setPen(QColor(0x3A, 0x3A, 0x3A));
        const QStringList all = paragraphs();
        for (int i = 0; i < all.size(); ++i) {
            // Page n starts at paragraph n mod 5, wrapping; page 2 shows 2, 3, 4, 0, 1. Two U+3000
            // spaces make the indent.
            QTextLayout layout(QStringLiteral("\u3000\u3000") + all[(i + m_index) % all.size()], body);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                // Each line is laid out at the origin and placed by the draw offset, which then
                // equals y.
                line.setPosition({ 0, 0 });
                // A line that would reach into the bottom 50 pixels is dropped; break ends only
                // this paragraph, but later ones start lower still and are cut as well.
                if (y + line.height() > height() - 50)
                    break;
                line.draw(&painter, { margin, y - line.y() });
                // 9 pixels between lines, and 12 more after each paragraph.
                y += line.height() + 9;
            }
            layout.endLayout();
            y += 12;
        }
        QFont footer(QStringLiteral("Noto Sans CJK SC"));
        footer.setPixelSize(12);
        painter.setFont(footer);
        painter.setPen(QColor(0x99, 0x99, 0x99));
        // Right-aligned page number, index + 1 of 5.
        painter.drawText(QRectF(margin, height() - 36, width, 20), Qt::AlignRight, QStringLiteral("%1/5").arg(m_index + 1));
    }

private:
    int m_index;
};
