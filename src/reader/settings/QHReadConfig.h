#pragma once

#include "ReaderMoxSDK/reader/settings/ReaderFontName.h"
#include "ReaderMoxSDK/reader/settings/ReaderSkinType.h"
#include "ReaderMoxSDK/reader/settings/ReaderVoiceType.h"

#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"
#include "ReaderMoxSDK/pxreader/TransitionStyle.h"

#include <QMarginsF>
#include <QObject>
#include <QSizeF>

#include <memory>

namespace moxsdk {

class UserDefaults;

// The reading settings of one reading screen: loaded from the user defaults
// when made, stored again as the menus change them. Owns the engine's layout
// configuration and derives its fonts, colours and spacings from the
// settings; the configuration is changed in place, never replaced, so pages
// and parsers that hold it keep seeing the current one. Main thread only.
class QHReadConfig : public QObject {
public:
    // The names the settings are stored under.
    class QHUserDefaults {
    public:
        enum class Int { skinType, fontSize, voiceType, autoReadSpeed, transitionStyle, lastTransitionStyle };
        enum class Bool { isNight, brightnessFollowSystem, singleTapMode, safeEyeMode };
        enum class Float { brightness, voiceSpeed };
        enum class String { fontName };

        static QString userDefaultsKey(Int key);
        static QString userDefaultsKey(Bool key);
        static QString userDefaultsKey(Float key);
        static QString userDefaultsKey(String key);
    };

    // The font sizes the settings panel steps through.
    static constexpr int kMinimumFontSize = 12;
    static constexpr int kMaximumFontSize = 25;
    static constexpr int kDefaultFontSize = 18;

    // Loads every setting from `defaults`; stores nothing.
    explicit QHReadConfig(UserDefaults& defaults, QObject* parent = nullptr);
    // The same from the kit's standard user defaults.
    explicit QHReadConfig(QObject* parent = nullptr);

    // Handed to the engine's parser and to every page view.
    const std::shared_ptr<PXReaderConfig>& readConfig() const { return m_readConfig; }

    ReaderSkinType skinType() const { return m_skinType; }
    // Redraws the configuration, stores a day theme (never the night one)
    // and posts ChangeSkinColorNotification; nothing when unchanged.
    void setSkinType(ReaderSkinType skinType);

    bool isNight() const { return m_isNight; }
    // A theme button: night mode follows the theme chosen (on exactly for the
    // night theme), stored, then the theme is set. An index outside 0 to 6
    // chooses `normal`. True when the theme changed, so pages need a redraw.
    bool selectSkin(int index);
    // The night button: stores the flag, then sets the night theme or the
    // last stored day theme. True when the theme changed.
    bool setNightMode(bool night);

    bool brightnessFollowSystem() const { return m_brightnessFollowSystem; }
    // Stores itself.
    void setBrightnessFollowSystem(bool follow);
    float brightness() const { return m_brightness; }
    // Stores itself.
    void setBrightness(float brightness);

    bool singleTapMode() const { return m_singleTapMode; }
    bool safeEyeMode() const { return m_safeEyeMode; }
    ReaderVoiceType voiceType() const { return m_voiceType; }

    int fontSize() const { return m_fontSize; }
    // Clamped to the panel's range, stored, and the configuration derived
    // again; the caller re-paginates.
    void setFontSize(int fontSize);

    ReaderFontName fontName() const { return m_fontName; }
    float voiceSpeed() const { return m_voiceSpeed; }
    int autoReadSpeed() const { return m_autoReadSpeed; }
    TransitionStyle lastTransitionStyle() const { return m_lastTransitionStyle; }

    TransitionStyle transitionStyle() const { return m_transitionStyle; }
    // Stored unless automatic reading, which lasts one reading screen; the
    // caller re-paginates.
    void setTransitionStyle(TransitionStyle style);

    // Derives the colours, fonts and spacings of the configuration from the
    // theme, the font name and the font size.
    void updateReadConfig();

    // Page layout measures, fixed at their first use.
    static qreal readHeaderViewHeight();
    static qreal readFooterViewHeight();
    static QMarginsF contentInsets();
    static QSizeF contentSize();

private:
    void load();
    // The day theme to return to: the stored one, else yellow.
    ReaderSkinType storedDayTheme() const;

    UserDefaults& m_defaults;
    const std::shared_ptr<PXReaderConfig> m_readConfig = std::make_shared<PXReaderConfig>();
    ReaderSkinType m_skinType = ReaderSkinType::normal;
    bool m_isNight = false;
    bool m_brightnessFollowSystem = false;
    float m_brightness = 0.5f;
    bool m_singleTapMode = false;
    bool m_safeEyeMode = false;
    ReaderVoiceType m_voiceType = ReaderVoiceType::voiceMale;
    int m_fontSize = kDefaultFontSize;
    ReaderFontName m_fontName = ReaderFontName::system;
    float m_voiceSpeed = 4.5f;
    int m_autoReadSpeed = 5;
    TransitionStyle m_lastTransitionStyle = TransitionStyle::pageCurl;
    TransitionStyle m_transitionStyle = TransitionStyle::pageCurl;
};

} // namespace moxsdk
