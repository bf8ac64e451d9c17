#pragma once

#include <QString>

namespace moxsdk {

// The typefaces of title and body, stored by their font names.
enum class ReaderFontName {
    system,
    hyqh,
};

inline QString rawValue(ReaderFontName fontName)
{
    return fontName == ReaderFontName::hyqh ? QStringLiteral("HYQiHei-EZS") : QStringLiteral("PingFangSC-Regular");
}

} // namespace moxsdk
