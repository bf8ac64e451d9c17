#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "ReaderMoxSDK/platform/ui/views/Button.h"

class QLabel;

namespace moxsdk {

class CollectionView;

// The filter panel of a category list: a status group (or, once the list
// hands it sub-categories, a grid of chips headed by "全部"), a word-count
// group and the confirm button. Confirming reports the status index, the
// chosen sub-category's id (0 for all) and the word-count index; index 0
// means no button of that group is chosen. Choices stay between openings.
class KDFilterView : public QWidget, public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    // Heights of the top group: with the status buttons, and the chip
    // grid's rows on top of its title.
    static constexpr int kStatusTopHeight = 90;
    static constexpr int kTopTitleHeight = 50;
    static constexpr int kChipHeight = 48;
    // Everything below the top group: the word-count group and the confirm button.
    static constexpr int kBelowTopHeight = 220;

    explicit KDFilterView(QWidget* parent = nullptr);

    const QList<Button*>& bookStatusArray() const { return m_bookStatusArray; }
    const QList<Button*>& bookWorkCountArray() const { return m_bookWorkCountArray; }
    Button* btnSure() const { return m_btnSure; }
    CollectionView* categoryCv() const { return m_categoryCv; }
    QLabel* lbUpdate() const { return m_lbUpdate; }
    QWidget* stackView() const { return m_stackView; }
    // The height the top group asks for; it gets less when the panel is
    // shorter than the whole (the chips scroll then).
    int constraintHeightOfTopView() const { return m_constraintHeightOfTopView; }
    Button* btnStatus() const { return m_btnStatus; }
    Button* btnWordCount() const { return m_btnWordCount; }
    int selectedIndex() const { return m_selectedIndex; }
    const std::optional<BookListModel>& booklist() const { return m_booklist; }

    // (status index, category id, word-count index)
    std::function<void(int, qint64, int)> sureBlock;

    const QList<BookListModel>& categorys() const { return m_categorys; }
    // Switches the top group to chips. A chosen sub-category is looked up
    // again by its id in the new list, so the chip shown and the id
    // confirmed agree; "全部" when the list no longer holds it.
    void setCategorys(const QList<BookListModel>& categorys);

    // The panel's full height for a number of sub-categories (none: the
    // status group).
    static int panelHeight(std::optional<qsizetype> categoryCount);
    static int chipTopHeight(qsizetype categoryCount);
    // The chips, "全部" first; the grid pads its last row with empty places
    // so that every chip stays in its column.
    int chipCount() const { return int(m_categorys.size()) + 1; }

    int numberOfItems(CollectionView* collectionView, int section) override;
    ReusableView* cellForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QMarginsF insetForSection(CollectionView* collectionView, int section) override;
    qreal minimumLineSpacing(CollectionView* collectionView, int section) override;
    qreal minimumInteritemSpacing(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForHeader(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForFooter(CollectionView* collectionView, int section) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& indexPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Button* makeChoiceButton(const QString& title, QWidget* parent);
    void chooseBookStatus(Button* button);
    void chooseWordCount(Button* button);
    void btnDidClicked();
    static qreal pillWidth();

    QList<Button*> m_bookStatusArray;
    QList<Button*> m_bookWorkCountArray;
    Button* m_btnSure;
    CollectionView* m_categoryCv;
    QLabel* m_lbUpdate;
    QWidget* m_stackView;
    QLabel* m_lbWordCount;
    int m_constraintHeightOfTopView = kStatusTopHeight;
    QPointer<Button> m_btnStatus;
    QPointer<Button> m_btnWordCount;
    int m_selectedIndex = 0;
    std::optional<BookListModel> m_booklist;
    QList<BookListModel> m_categorys;
};

} // namespace moxsdk
