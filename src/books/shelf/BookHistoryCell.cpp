#include "BookHistoryCell.h"

#include "text/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>

BookHistoryCell::BookHistoryCell(QWidget* parent)
    : TableViewCell(parent)
    , m_lbBookName(new QLabel(contentView()))
{
    m_lbBookName->setObjectName(QStringLiteral("lbBookName"));
    m_lbBookName->setFont(systemFont(15));
    m_lbBookName->setStyleSheet(QStringLiteral("color: #333333;"));
    auto* row = new QHBoxLayout(contentView());
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_lbBookName);
}
