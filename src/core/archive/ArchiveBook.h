#pragma once

#include "ReaderMoxSDK/core/models/ChapterModel.h"
#include "ReaderMoxSDK/core/models/ReaderModel.h"
#include "ReaderMoxSDK/core/models/ReaderRecordModel.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <type_traits>

namespace moxsdk {

// One archive file of the per-user, per-book store:
// "<root>/<userId>/<bookId>/<file>". The file is "book_<bookId>" for a
// ReaderModel, "record_<bookId>" for a ReaderRecordModel and the chapter id
// otherwise. Every path part is a decimal id, so no name from the service
// or the host can lead outside the kit's root folder. Main thread only.
class ArchiveBook {
public:
    explicit ArchiveBook(qint64 bookId, QString bookName = QString());

    qint64 book_id() const { return m_bookId; }
    // Carried along; never part of a path.
    const QString& book_name() const { return m_bookName; }
    // The file name inside the book folder.
    const QString& chapter_id() const { return m_chapterId; }
    void setChapterId(qint64 chapterId) { m_chapterId = QString::number(chapterId); }

    // Writes the model's serialized form into the addressed file, replacing
    // it; a failure goes to the debug log only.
    template <typename Model>
    void readKeyedArchiver(const Model& model)
    {
        applyFileNameRule<Model>();
        writeDictionary(model.toJson().toVariantMap());
    }

    // The model stored in the addressed file, or nothing when the file is
    // missing, unreadable or not a dictionary.
    template <typename Model>
    std::optional<Model> unarchiverWithClass()
    {
        applyFileNameRule<Model>();
        const std::optional<QVariantMap> dictionary = readDictionary();
        if (!dictionary)
            return std::nullopt;
        return Model::fromJson(QJsonObject::fromVariantMap(*dictionary));
    }

    // Deletes the current user's folder of the book with everything in it.
    static void removeBook(qint64 bookId);
    // Deletes that device user's folder of the book, whoever is current.
    static void removeUsersBook(qint64 userId, qint64 bookId);

private:
    template <typename Model>
    void applyFileNameRule()
    {
        if constexpr (std::is_same_v<Model, ReaderModel>)
            m_chapterId = QStringLiteral("book_") + QString::number(m_bookId);
        else if constexpr (std::is_same_v<Model, ReaderRecordModel>)
            m_chapterId = QStringLiteral("record_") + QString::number(m_bookId);
    }

    QString filePath() const;
    void writeDictionary(const QVariantMap& dictionary) const;
    std::optional<QVariantMap> readDictionary() const;

    qint64 m_bookId = 0;
    QString m_bookName;
    QString m_chapterId;
};

} // namespace moxsdk
