#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"
#include "ReaderMoxSDK/core/network/requests/BookCityType.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/GradientView.h"

#include <QPointer>

#include <optional>

class QLabel;

namespace moxsdk {

class ImageView;

// A billboard card of the rank strip: the billboard's name on a gradient
// header, its first book with cover, author and introduction, the names of
// its second and third books, and a more button.
class BookCityRankItemCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookCityRankItemCell(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    QLabel* lbRank() const { return m_lbRank; }
    ImageView* ivCover() const { return m_ivCover; }
    QLabel* lbFirstName() const { return m_lbFirstName; }
    QLabel* lbFirstAuthor() const { return m_lbFirstAuthor; }
    QLabel* lbFirstIntro() const { return m_lbFirstIntro; }
    ImageView* ivSecondBg() const { return m_ivSecondBg; }
    QLabel* lbSecondName() const { return m_lbSecondName; }
    ImageView* ivThirdBg() const { return m_ivThirdBg; }
    QLabel* lbThirdName() const { return m_lbThirdName; }
    ImageView* ivArrow() const { return m_ivArrow; }
    QWidget* containerTopView() const { return m_containerTopView; }
    QWidget* containerBottomView() const { return m_containerBottomView; }
    Button* btnMore() const { return m_btnMore; }
    // The book areas, tagged 101 to 103.
    Button* bookButton(int position) const { return m_bookButtons.value(position); }
    // The header's gradient, lowest in the header and always its size.
    GradientView* gradientView() const { return m_gradient; }

    std::optional<BookCityType> bookType;
    const BookListModel& booklist() const { return m_booklist; }
    // Fills the card with a billboard.
    void setBooklist(const BookListModel& booklist);

    // A left-to-right gradient from `start` to `end` (hexadecimal colour
    // texts) in the header, in place of the former one.
    GradientView* setGradualChangColor(const QRectF& frame, const QString& start, const QString& end);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnDidClicked(int tag);
    void btnMoreAction();

    QWidget* m_containerView;
    QWidget* m_containerTopView;
    QWidget* m_containerBottomView;
    QLabel* m_lbRank;
    ImageView* m_ivCover;
    QLabel* m_lbFirstName;
    QLabel* m_lbFirstAuthor;
    QLabel* m_lbFirstIntro;
    ImageView* m_ivSecondBg;
    QLabel* m_lbSecondName;
    ImageView* m_ivThirdBg;
    QLabel* m_lbThirdName;
    ImageView* m_ivArrow;
    Button* m_btnMore;
    QList<Button*> m_bookButtons;
    QPointer<GradientView> m_gradient;
    BookListModel m_booklist;
};

} // namespace moxsdk
