#pragma once

#include <QStringList>

namespace moxsdk {

// The word and sentence lists chapter names and texts are built from.
struct PhraseBank {
    QStringList heroes;
    QStringList companions;
    QStringList places;
    QStringList times;
    QStringList titleWords;
    QStringList volumeWords;
    QStringList narration;
    QStringList dialogue;
    QStringList speechVerbs;

    // A missing or incomplete file gives a bank that is not usable.
    static PhraseBank fromFile(const QString& path);
    bool isUsable() const;
};

} // namespace moxsdk
