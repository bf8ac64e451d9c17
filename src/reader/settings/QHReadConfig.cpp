/*
 * Keeps the reader's settings in the user defaults and derives the engine's layout configuration
 * from them. The constructor sets the text area and the fixed spacings, reads every setting with
 * load(), then derives fonts and colours with updateReadConfig(). That order matters, because the
 * derivation reads the theme, font name and size that load() sets. Setters write back under the
 * same keys. Theme changes all end in setSkinType(), the only place that posts the change
 * notification. Page measures are computed once per process in function-local statics.
 */
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ScreenMetrics.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace moxsdk {

namespace {

using Keys = QHReadConfig::QHUserDefaults;

// For example, ("int", "fontSize") gives "ReaderMoxSDK.QHReadConfig.QHUserDefaults.int.fontSize".
QString qualifiedKey(const char* kind, const char* name)
{
    return QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.%1.%2")
        .arg(QLatin1String(kind), QLatin1String(name));
}

// The named face at a size, or the system face when the device has none.
QFont readerFont(ReaderFontName fontName, qreal size)
{
    const QString family = rawValue(fontName);
    // Asked once per face: the answer goes through the system's font
    // configuration, slow enough to show in every font-size change.
    static QHash<QString, bool> installed;
    // The answer for a family is kept for the life of the process and shared by every
    // configuration.
    const auto known = installed.constFind(family);
    const bool hasFamily = known != installed.constEnd() ? *known : *installed.insert(family, QFontDatabase::hasFamily(family));
    if (!hasFamily)
        return systemFont(size);
    QFont font(family);
    // Rounded to whole pixels and at least 1: 18.4 gives 18, and 0.3 gives 1.
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}

void applyFont(QHParagraphStyle& style, const QFont& font, qreal size)
{
    style.font = font;
    // Spacing scales with the size: body 18 gives line spacing 6.75 and paragraph spacing 13.5;
    // title 22 gives 8.25 and 16.5.
    style.style->lineSpacing = size * 3 * 0.125;
    style.style->paragraphSpacing = 2 * style.style->lineSpacing;
}

} // namespace

QString QHReadConfig::QHUserDefaults::userDefaultsKey(Int key)
{
    switch (key) {
    case Int::skinType:
        return qualifiedKey("int", "skinType");
    case Int::fontSize:
        return qualifiedKey("int", "fontSize");
    case Int::voiceType:
        return qualifiedKey("int", "voiceType");
    case Int::autoReadSpeed:
        return qualifiedKey("int", "autoReadSpeed");
    case Int::transitionStyle:
        return qualifiedKey("int", "transitionStyle");
    case Int::lastTransitionStyle:
        return qualifiedKey("int", "lastTransitionStyle");
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString QHReadConfig::QHUserDefaults::userDefaultsKey(Bool key)
{
    switch (key) {
    case Bool::isNight:
        return qualifiedKey("bool", "isNight");
    case Bool::brightnessFollowSystem:
        return QStringLiteral("readerFollowSystem");
    case Bool::singleTapMode:
        return QStringLiteral("singleTapMode");
    case Bool::safeEyeMode:
        return QStringLiteral("readerEyeMode");
    }
    return QString();
}

QString QHReadConfig::QHUserDefaults::userDefaultsKey(Float key)
{
    switch (key) {
    case Float::brightness:
        return QStringLiteral("readerBrightness");
    case Float::voiceSpeed:
        return qualifiedKey("float", "voiceSpeed");
    }
    return QString();
}

QString QHReadConfig::QHUserDefaults::userDefaultsKey(String key)
{
    switch (key) {
    case String::fontName:
        return qualifiedKey("string", "fontName");
    }
    return QString();
}

QHReadConfig::QHReadConfig(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    // contentSize() is fixed at its first call, so every configuration gets the same text area.
    m_readConfig->textSize = contentSize();
    m_readConfig->spaceBeforeFirstTitle = 0;
    m_readConfig->spaceBetweenSecondTitleAndMainBody = 20;
    m_readConfig->paragraphPrefix = QStringLiteral("\u3000\u3000");
    load();
    updateReadConfig();
}

QHReadConfig::QHReadConfig(QObject* parent)
    : QHReadConfig(UserDefaults::standard(), parent)
{
}

void QHReadConfig::load()
{
    const std::optional<qint64> fontSize = m_defaults.integer(Keys::userDefaultsKey(Keys::Int::fontSize));
    // A stored size outside 12 to 25 is ignored and the default stays: a stored 30 leaves 18.
    if (fontSize && *fontSize >= kMinimumFontSize && *fontSize <= kMaximumFontSize)
        m_fontSize = int(*fontSize);
    // Only the exact stored name of hyqh selects it; any other text, or none, keeps the system
    // face.
    if (m_defaults.string(Keys::userDefaultsKey(Keys::String::fontName)) == rawValue(ReaderFontName::hyqh))
        m_fontName = ReaderFontName::hyqh;
    // Unlike the member's initial value, following the system is on when nothing is stored.
    m_brightnessFollowSystem
        = m_defaults.boolean(Keys::userDefaultsKey(Keys::Bool::brightnessFollowSystem)).value_or(true);
    m_brightness = float(m_defaults.doubleValue(Keys::userDefaultsKey(Keys::Float::brightness)).value_or(0.5));
    m_singleTapMode = m_defaults.boolean(Keys::userDefaultsKey(Keys::Bool::singleTapMode)).value_or(false);
    m_safeEyeMode = m_defaults.boolean(Keys::userDefaultsKey(Keys::Bool::safeEyeMode)).value_or(false);
    // A missing or unknown stored voice type becomes voiceMale.
    m_voiceType = readerVoiceTypeFromRawValue(
        m_defaults.integer(Keys::userDefaultsKey(Keys::Int::voiceType)).value_or(0))
                      .value_or(ReaderVoiceType::voiceMale);
    m_voiceSpeed = float(m_defaults.doubleValue(Keys::userDefaultsKey(Keys::Float::voiceSpeed)).value_or(4.5));
    const qint64 autoReadSpeed = m_defaults.integer(Keys::userDefaultsKey(Keys::Int::autoReadSpeed)).value_or(5);
    // A stored 0 counts as unset and becomes 5; other values are kept as they are.
    m_autoReadSpeed = autoReadSpeed == 0 ? 5 : int(autoReadSpeed);
    const qint64 style = m_defaults.integer(Keys::userDefaultsKey(Keys::Int::transitionStyle)).value_or(0);
    // The clamp keeps the int conversion in range: a stored 42 becomes 9. Whatever the conversion
    // rejects becomes pageCurl.
    m_transitionStyle = transitionStyleFromRawValue(int(std::clamp<qint64>(style, -1, 9))).value_or(TransitionStyle::pageCurl);
    // Vertical scroll needs the top indent; setTransitionStyle() keeps the same rule.
    m_readConfig->adjustsTopIndent = m_transitionStyle == TransitionStyle::verticalScroll;
    m_isNight = m_defaults.boolean(Keys::userDefaultsKey(Keys::Bool::isNight)).value_or(false);
    // The night flag wins over the stored theme. The theme is assigned directly, so loading
    // neither stores it nor posts the notification.
    m_skinType = m_isNight ? ReaderSkinType::night : storedDayTheme();
}

ReaderSkinType QHReadConfig::storedDayTheme() const
{
    const std::optional<qint64> stored = m_defaults.integer(Keys::userDefaultsKey(Keys::Int::skinType));
    return readerSkinTypeFromRawValue(stored.value_or(-1)).value_or(ReaderSkinType::yellow);
}

void QHReadConfig::setSkinType(ReaderSkinType skinType)
{
    if (skinType == m_skinType)
        return;
    m_skinType = skinType;
    // The configuration is derived before the notification, so observers see the new colours.
    updateReadConfig();
    // The night theme is a mode, not a choice to come back to.
    if (skinType != ReaderSkinType::night)
        m_defaults.setInteger(Keys::userDefaultsKey(Keys::Int::skinType), qint64(skinType));
    NotificationCenter::defaultCenter().post(ChangeSkinColorNotification);
}

bool QHReadConfig::selectSkin(int index)
{
    const ReaderSkinType skinType = readerSkinTypeFromRawValue(index).value_or(ReaderSkinType::normal);
    // The flag is stored and the configuration derived even when the theme stays the same; the
    // result is then false.
    m_isNight = skinType == ReaderSkinType::night;
    m_defaults.setBoolean(Keys::userDefaultsKey(Keys::Bool::isNight), m_isNight);
    // This derivation uses the old theme. When the theme changes, setSkinType() derives the
    // configuration again with the new one.
    updateReadConfig();
    if (skinType == m_skinType)
        return false;
    setSkinType(skinType);
    return true;
}

bool QHReadConfig::setNightMode(bool night)
{
    m_isNight = night;
    m_defaults.setBoolean(Keys::userDefaultsKey(Keys::Bool::isNight), night);
    updateReadConfig();
    // Turning night off returns to the stored day theme: a stored green gives green.
    const ReaderSkinType skinType = night ? ReaderSkinType::night : storedDayTheme();
    if (skinType == m_skinType)
        return false;
    setSkinType(skinType);
    return true;
}

void QHReadConfig::setBrightnessFollowSystem(bool follow)
{
    m_brightnessFollowSystem = follow;
    m_defaults.setBoolean(Keys::userDefaultsKey(Keys::Bool::brightnessFollowSystem), follow);
}

void QHReadConfig::setBrightness(float brightness)
{
    m_brightness = brightness;
    m_defaults.setDouble(Keys::userDefaultsKey(Keys::Float::brightness), brightness);
}

void QHReadConfig::setFontSize(int fontSize)
{
    // For example, 30 becomes 25 and 10 becomes 12. A clamped value equal to the current one
    // stores nothing.
    fontSize = std::clamp(fontSize, kMinimumFontSize, kMaximumFontSize);
    if (fontSize == m_fontSize)
        return;
    m_fontSize = fontSize;
    m_defaults.setInteger(Keys::userDefaultsKey(Keys::Int::fontSize), fontSize);
    updateReadConfig();
}

void QHReadConfig::setTransitionStyle(TransitionStyle style)
{
    if (style == m_transitionStyle)
        return;
    m_transitionStyle = style;
    m_readConfig->adjustsTopIndent = style == TransitionStyle::verticalScroll;
    // Nothing is derived again and no notification is posted. The next load() reads the last
    // stored style, so automatic reading is not restored.
    if (style != TransitionStyle::autoGradually)
        m_defaults.setInteger(Keys::userDefaultsKey(Keys::Int::transitionStyle), qint64(style));
}

void QHReadConfig::updateReadConfig()
{
    const ReaderSkinItem colours = item(m_skinType);
    m_readConfig->firstTitle.textColor = colours.textColor;
    m_readConfig->mainBody.textColor = colours.textColor;
    m_readConfig->paragraphSelectedColor = colours.selectedColor;
    // Titles are four sizes larger than the body: 18 gives 22.
    const qreal titleSize = m_fontSize + 4;
    applyFont(m_readConfig->firstTitle, readerFont(m_fontName, titleSize), titleSize);
    applyFont(m_readConfig->mainBody, readerFont(m_fontName, m_fontSize), m_fontSize);
}

qreal QHReadConfig::readHeaderViewHeight()
{
    return 36;
}

qreal QHReadConfig::readFooterViewHeight()
{
    // Computed at the first call and kept: 20 when not full screen, else the bottom safe area.
    static const qreal height = isFullScreen() ? kSafeAreaBottomHeight() : 20;
    return height;
}

QMarginsF QHReadConfig::contentInsets()
{
    // The top adds the status bar to the header's 36. For example, a 20 status bar gives a top of
    // 56; left and right are 25 each.
    static const QMarginsF insets(
        25, ScreenMetrics::current().statusBarHeight + readHeaderViewHeight(), 25, readFooterViewHeight());
    return insets;
}

QSizeF QHReadConfig::contentSize()
{
    // For example, a 375-wide screen gives 375 − 25 − 25 = 325.
    static const QSizeF size(kScreenWidth() - contentInsets().left() - contentInsets().right(),
        kScreenHeight() - contentInsets().top() - contentInsets().bottom());
    return size;
}

} // namespace moxsdk
