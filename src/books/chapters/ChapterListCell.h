#pragma once

#include "ReaderMoxSDK/core/models/ChapterList.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

class QLabel;

namespace moxsdk {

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

} // namespace moxsdk
