#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QLabel>

#include <optional>

namespace moxsdk {

// One hot word of the cloud: the book's name on a rounded tag.
class SearchTagLabel : public QLabel {
    Q_OBJECT
public:
    explicit SearchTagLabel(QWidget* parent = nullptr);

    const std::optional<BookListModel>& booklist() const { return m_booklist; }
    // Shows the book's name and takes the tag's size for it.
    void setBooklist(const BookListModel& booklist);
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_backgroundColor; }

    // The name fitted, then 20 wider and 8 taller.
    static QSizeF sizeFor(const QString& name);
    static QFont tagFont();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<BookListModel> m_booklist;
    QColor m_backgroundColor = Qt::transparent;
};

} // namespace moxsdk
