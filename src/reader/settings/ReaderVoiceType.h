#pragma once

#include <QtGlobal>

#include <optional>

namespace moxsdk {

// The read-aloud voices, by their stored integer values.
enum class ReaderVoiceType {
    voiceMale = 0,
    voiceFemale = 1,
    voiceNormalMale = 2,
    voiceGirl = 3,
};

// None for a value outside 0 to 3.
inline std::optional<ReaderVoiceType> readerVoiceTypeFromRawValue(qint64 rawValue)
{
    if (rawValue < qint64(ReaderVoiceType::voiceMale) || rawValue > qint64(ReaderVoiceType::voiceGirl))
        return std::nullopt;
    return ReaderVoiceType(rawValue);
}

} // namespace moxsdk
