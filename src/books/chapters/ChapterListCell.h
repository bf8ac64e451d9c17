#pragma once

#include "models/ChapterList.h"

#include "ui/list/TableViewCell.h"

class QLabel;

// One chapter of the catalogue: its name, in the theme colour when it is
// the chapter the user is reading.
class ChapterListCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ChapterListCell(QWidget* parent = nullptr);

    const ChapterList& chapterlist() const { return m_chapterlist; }
    void setChapterlist(const ChapterList& chapterlist, bool isCurrent);

    QLabel* lbChapterName() const { return m_lbChapterName; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChapterList m_chapterlist;
    QLabel* m_lbChapterName;
};
