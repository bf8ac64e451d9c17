#include "ReaderMoxSDK/books/detail/BookCopyRightCell.h"

#include "ReaderMoxSDK/books/detail/BookDetailCellStyle.h"

#include "ReaderMoxSDK/core/utils/StyledText.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

#include <QVBoxLayout>

namespace moxsdk {

BookCopyRightCell::BookCopyRightCell(QWidget* parent)
    : TableViewCell(parent)
    , m_lbcopyright(new AttributedLabel(contentView()))
{
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(BookDetailCellStyle::kMargin, 16, BookDetailCellStyle::kMargin, 24);
    m_lbcopyright->setNumberOfLines(0);
    m_lbcopyright->setLineBreakMode(AttributedLabel::LineBreakMode::TruncatingTail);
    layout->addWidget(m_lbcopyright);
}

QString BookCopyRightCell::copyRightText(const std::optional<CopyRight>& copyRight)
{
    // A missing notice becomes a default one, so the text is then four newlines between five empty
    // fields.
    const CopyRight notice = copyRight.value_or(CopyRight());
    return QStringList { notice.description, notice.authorPenName, notice.copy_right, notice.publisher, notice.law }
        .join(QLatin1Char('\n'));
}

void BookCopyRightCell::setBookdetail(std::shared_ptr<BookDetailModel> bookdetail)
{
    m_bookdetail = std::move(bookdetail);
    // A null module, a module without data and data without a notice all fall back to the empty
    // notice.
    const std::optional<CopyRight> copyRight = m_bookdetail && m_bookdetail->data ? m_bookdetail->data->copyRight : std::nullopt;
    m_lbcopyright->setAttributedText(
        attributedString(copyRightText(copyRight), systemFont(12), QColor(151, 151, 151), 8, 0));
    // The text's height may have changed, so the layout is told to ask for the size hint again.
    updateGeometry();
}

} // namespace moxsdk
