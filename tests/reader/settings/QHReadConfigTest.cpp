/*
 * Tests QHReadConfig, the reader settings, over a UserDefaults file in a temporary directory. The
 * tests cover the stored key names, the values used on first start, how stored values are read
 * back or rejected, what each setter writes and whether it posts ChangeSkinColorNotification, and
 * the engine configuration derived from the settings: fonts, spacings, colours and layout
 * measures. Each table-driven test gives every row a fresh defaults file named after the row, so
 * values stored by one row never reach the next. A second config made over the same file stands
 * for the next reading screen.
 */
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace moxsdk {

namespace {

using Keys = QHReadConfig::QHUserDefaults;

// Settings over a user-defaults file of their own; counts theme notifications.
class QHReadConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file sits in m_dir, so it is deleted with the fixture. The first-start test expects
        // the file not to exist after only reading, so merely constructing or reading must not
        // create it.
        defaults = std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("defaults.cbor")));
        // The lambda counts every posting of the theme notification, whoever posts it. Tests
        // compare the count against how many postings each step should cause.
        NotificationCenter::defaultCenter().addObserver(&m_observer, ChangeSkinColorNotification,
            [this](const Notification&) { ++notifications; });
    }

    // Each call builds a new config over whatever defaults points to at that moment. Table tests
    // therefore reassign defaults before calling it.
    std::unique_ptr<QHReadConfig> makeConfig() { return std::make_unique<QHReadConfig>(*defaults); }

    // Declared before defaults so that, with members destroyed in reverse order, the UserDefaults
    // is destroyed before its directory is removed.
    QTemporaryDir m_dir;
    QObject m_observer;
    std::unique_ptr<UserDefaults> defaults;
    // Rows that measure a single step reset this to 0 first, because postings from earlier rows
    // would otherwise add up.
    int notifications = 0;
};

// Most keys follow the pattern ReaderMoxSDK.QHReadConfig.QHUserDefaults.<type>.<name>. The
// follow-system, single-tap, eye-mode and brightness keys use short names instead. Changing any of
// these strings would leave values already stored under the old name unread.
TEST_F(QHReadConfigTest, KeysAreTheStoredNames)
{
    struct Case {
        QString key;
        QString expected;
    };
    const Case cases[] {
        { Keys::userDefaultsKey(Keys::Int::skinType), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.int.skinType") },
        { Keys::userDefaultsKey(Keys::Int::fontSize), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.int.fontSize") },
        { Keys::userDefaultsKey(Keys::Int::voiceType), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.int.voiceType") },
        { Keys::userDefaultsKey(Keys::Int::autoReadSpeed), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.int.autoReadSpeed") },
        { Keys::userDefaultsKey(Keys::Int::transitionStyle), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.int.transitionStyle") },
        { Keys::userDefaultsKey(Keys::Int::lastTransitionStyle), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.int.lastTransitionStyle") },
        { Keys::userDefaultsKey(Keys::Bool::isNight), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.bool.isNight") },
        { Keys::userDefaultsKey(Keys::Bool::brightnessFollowSystem), QStringLiteral("readerFollowSystem") },
        { Keys::userDefaultsKey(Keys::Bool::singleTapMode), QStringLiteral("singleTapMode") },
        { Keys::userDefaultsKey(Keys::Bool::safeEyeMode), QStringLiteral("readerEyeMode") },
        { Keys::userDefaultsKey(Keys::Float::brightness), QStringLiteral("readerBrightness") },
        { Keys::userDefaultsKey(Keys::Float::voiceSpeed), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.float.voiceSpeed") },
        { Keys::userDefaultsKey(Keys::String::fontName), QStringLiteral("ReaderMoxSDK.QHReadConfig.QHUserDefaults.string.fontName") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, c.expected);
}

TEST_F(QHReadConfigTest, FirstStartTakesTheDefaultsAndStoresNothing)
{
    const auto config = makeConfig();
    EXPECT_EQ(config->skinType(), ReaderSkinType::yellow);
    EXPECT_FALSE(config->isNight());
    EXPECT_TRUE(config->brightnessFollowSystem());
    EXPECT_FLOAT_EQ(config->brightness(), 0.5f);
    EXPECT_FALSE(config->singleTapMode());
    EXPECT_FALSE(config->safeEyeMode());
    EXPECT_EQ(config->voiceType(), ReaderVoiceType::voiceMale);
    EXPECT_EQ(config->fontSize(), 18);
    EXPECT_EQ(config->fontName(), ReaderFontName::system);
    // The system font compares equal to ReaderFontName::system and also carries this raw string,
    // which is what gets stored.
    EXPECT_EQ(rawValue(config->fontName()), QStringLiteral("PingFangSC-Regular"));
    EXPECT_FLOAT_EQ(config->voiceSpeed(), 4.5f);
    EXPECT_EQ(config->autoReadSpeed(), 5);
    EXPECT_EQ(config->transitionStyle(), TransitionStyle::pageCurl);
    EXPECT_EQ(config->lastTransitionStyle(), TransitionStyle::pageCurl);
    // Reading the defaults posts nothing and writes nothing; the next lines check that neither the
    // keys nor the file exist.
    EXPECT_EQ(notifications, 0);
    EXPECT_FALSE(defaults->object(Keys::userDefaultsKey(Keys::Int::skinType)));
    EXPECT_FALSE(defaults->object(Keys::userDefaultsKey(Keys::Int::fontSize)));
    EXPECT_FALSE(QFile::exists(defaults->path()));
}

// One stored value per row, and what the next reading screen makes of it.
TEST_F(QHReadConfigTest, StoredValuesAndTheirFallbacks)
{
    struct Case {
        const char* name;
        QString key;
        QVariant stored;
        std::function<QVariant(const QHReadConfig&)> read;
        QVariant expected;
    };
    // Each getter is wrapped into a QVariant, with enums as int, so one table can hold settings of
    // different types and compare them with EXPECT_EQ.
    const auto skin = [](const QHReadConfig& c) { return QVariant(int(c.skinType())); };
    const auto fontSize = [](const QHReadConfig& c) { return QVariant(c.fontSize()); };
    const auto style = [](const QHReadConfig& c) { return QVariant(int(c.transitionStyle())); };
    const auto voice = [](const QHReadConfig& c) { return QVariant(int(c.voiceType())); };
    const auto speed = [](const QHReadConfig& c) { return QVariant(c.autoReadSpeed()); };
    const auto font = [](const QHReadConfig& c) { return QVariant(rawValue(c.fontName())); };
    const auto follow = [](const QHReadConfig& c) { return QVariant(c.brightnessFollowSystem()); };
    const auto brightness = [](const QHReadConfig& c) { return QVariant(c.brightness()); };
    const auto night = [](const QHReadConfig& c) { return QVariant(c.isNight()); };
    const auto singleTap = [](const QHReadConfig& c) { return QVariant(c.singleTapMode()); };
    const auto eye = [](const QHReadConfig& c) { return QVariant(c.safeEyeMode()); };
    const auto voiceSpeed = [](const QHReadConfig& c) { return QVariant(c.voiceSpeed()); };
    const QString skinKey = Keys::userDefaultsKey(Keys::Int::skinType);
    const QString fontKey = Keys::userDefaultsKey(Keys::Int::fontSize);
    const QString styleKey = Keys::userDefaultsKey(Keys::Int::transitionStyle);
    // A stored value is kept only when it has the expected type and lies in range; otherwise the
    // default is used. Skin 7, skin -1 and the text "1" give yellow. Font sizes are kept only from
    // 12 to 25 inclusive, so 11, 26, 0 and the real 20.0 all give 18. Styles 9, -3 and 1<<40 give
    // pageCurl. An auto-read speed of 0 gives 5. An unknown font name gives the system font. An
    // integer 0 under the follow-system key is ignored, leaving the default true.
    const Case cases[] {
        { "green theme", skinKey, qint64(1), skin, int(ReaderSkinType::green) },
        { "theme 7", skinKey, qint64(7), skin, int(ReaderSkinType::yellow) },
        { "negative theme", skinKey, qint64(-1), skin, int(ReaderSkinType::yellow) },
        { "theme as text", skinKey, QStringLiteral("1"), skin, int(ReaderSkinType::yellow) },
        { "font 25", fontKey, qint64(25), fontSize, 25 },
        { "font 12", fontKey, qint64(12), fontSize, 12 },
        { "font 11", fontKey, qint64(11), fontSize, 18 },
        { "font 26", fontKey, qint64(26), fontSize, 18 },
        { "font 0", fontKey, qint64(0), fontSize, 18 },
        { "font as real", fontKey, 20.0, fontSize, 18 },
        { "cover style", styleKey, qint64(5), style, int(TransitionStyle::horizontalCover) },
        { "style 9", styleKey, qint64(9), style, int(TransitionStyle::pageCurl) },
        { "negative style", styleKey, qint64(-3), style, int(TransitionStyle::pageCurl) },
        { "huge style", styleKey, qint64(1) << 40, style, int(TransitionStyle::pageCurl) },
        { "voice 3", Keys::userDefaultsKey(Keys::Int::voiceType), qint64(3), voice, int(ReaderVoiceType::voiceGirl) },
        { "voice 4", Keys::userDefaultsKey(Keys::Int::voiceType), qint64(4), voice, int(ReaderVoiceType::voiceMale) },
        { "auto speed 0", Keys::userDefaultsKey(Keys::Int::autoReadSpeed), qint64(0), speed, 5 },
        { "auto speed 8", Keys::userDefaultsKey(Keys::Int::autoReadSpeed), qint64(8), speed, 8 },
        { "font name hyqh", Keys::userDefaultsKey(Keys::String::fontName), QStringLiteral("HYQiHei-EZS"), font, QStringLiteral("HYQiHei-EZS") },
        { "font name other", Keys::userDefaultsKey(Keys::String::fontName), QStringLiteral("Songti"), font, QStringLiteral("PingFangSC-Regular") },
        { "follow system off", Keys::userDefaultsKey(Keys::Bool::brightnessFollowSystem), false, follow, false },
        { "follow system as int", Keys::userDefaultsKey(Keys::Bool::brightnessFollowSystem), qint64(0), follow, true },
        { "brightness", Keys::userDefaultsKey(Keys::Float::brightness), 0.25, brightness, 0.25f },
        { "night", Keys::userDefaultsKey(Keys::Bool::isNight), true, night, true },
        { "single tap", Keys::userDefaultsKey(Keys::Bool::singleTapMode), true, singleTap, true },
        { "eye mode", Keys::userDefaultsKey(Keys::Bool::safeEyeMode), true, eye, true },
        { "voice speed", Keys::userDefaultsKey(Keys::Float::voiceSpeed), 2.0, voiceSpeed, 2.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file named after the row keeps the stored values of earlier rows out of this
        // one.
        defaults = std::make_unique<UserDefaults>(m_dir.filePath(QString::fromLatin1(c.name)));
        defaults->setObject(c.key, c.stored);
        EXPECT_EQ(c.read(*makeConfig()), c.expected);
    }
}

// The night flag wins over the stored day theme when the config is read, while the stored skin
// stays green. That is what lets turning night off return to green later.
TEST_F(QHReadConfigTest, NightStoredWithADayThemeOpensInNightAndKeepsTheDayTheme)
{
    defaults->setBoolean(Keys::userDefaultsKey(Keys::Bool::isNight), true);
    defaults->setInteger(Keys::userDefaultsKey(Keys::Int::skinType), qint64(ReaderSkinType::green));
    const auto config = makeConfig();
    EXPECT_EQ(config->skinType(), ReaderSkinType::night);
    EXPECT_EQ(defaults->integer(Keys::userDefaultsKey(Keys::Int::skinType)), qint64(ReaderSkinType::green));
    // The engine configuration is built from the effective night theme, not from the stored green.
    EXPECT_EQ(config->readConfig()->mainBody.textColor, item(ReaderSkinType::night).textColor);
}

// Each setter: what it stores, whether it posts the theme notification, and
// what the engine configuration shows afterwards.
TEST_F(QHReadConfigTest, SettersStoreAndNotify)
{
    struct Case {
        const char* name;
        std::function<void(QHReadConfig&)> change;
        QString key;
        // An invalid QVariant means the key must be absent after the step.
        QVariant stored; // invalid: nothing stored
        int notifications;
    };
    const QString skinKey = Keys::userDefaultsKey(Keys::Int::skinType);
    const QString fontKey = Keys::userDefaultsKey(Keys::Int::fontSize);
    const QString styleKey = Keys::userDefaultsKey(Keys::Int::transitionStyle);
    const QString nightKey = Keys::userDefaultsKey(Keys::Bool::isNight);
    // Choosing yellow, which is already the default, stores nothing and posts nothing. Choosing
    // night through setSkinType posts but leaves the skin key untouched. Font sizes are clamped
    // into 12..25 before storing. autoGradually is not stored at all. selectSkin(9), an index past
    // the last theme, stores 0.
    const Case cases[] {
        { "day theme", [](QHReadConfig& c) { c.setSkinType(ReaderSkinType::blue); }, skinKey, qint64(2), 1 },
        { "same theme", [](QHReadConfig& c) { c.setSkinType(ReaderSkinType::yellow); }, skinKey, QVariant(), 0 },
        { "night theme", [](QHReadConfig& c) { c.setSkinType(ReaderSkinType::night); }, skinKey, QVariant(), 1 },
        { "font 20", [](QHReadConfig& c) { c.setFontSize(20); }, fontKey, qint64(20), 0 },
        { "font 40 clamps", [](QHReadConfig& c) { c.setFontSize(40); }, fontKey, qint64(25), 0 },
        { "font 3 clamps", [](QHReadConfig& c) { c.setFontSize(3); }, fontKey, qint64(12), 0 },
        { "vertical scroll", [](QHReadConfig& c) { c.setTransitionStyle(TransitionStyle::verticalScroll); }, styleKey, qint64(2), 0 },
        { "no animation", [](QHReadConfig& c) { c.setTransitionStyle(TransitionStyle::noneAnimation); }, styleKey, qint64(7), 0 },
        { "auto reading", [](QHReadConfig& c) { c.setTransitionStyle(TransitionStyle::autoGradually); }, styleKey, QVariant(), 0 },
        { "brightness", [](QHReadConfig& c) { c.setBrightness(0.75f); }, Keys::userDefaultsKey(Keys::Float::brightness), 0.75, 0 },
        { "follow system", [](QHReadConfig& c) { c.setBrightnessFollowSystem(false); }, Keys::userDefaultsKey(Keys::Bool::brightnessFollowSystem), false, 0 },
        { "night on", [](QHReadConfig& c) { c.setNightMode(true); }, nightKey, true, 1 },
        { "pick pink", [](QHReadConfig& c) { c.selectSkin(3); }, skinKey, qint64(3), 1 },
        { "pick index 9", [](QHReadConfig& c) { c.selectSkin(9); }, skinKey, qint64(0), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults = std::make_unique<UserDefaults>(m_dir.filePath(QString::fromLatin1(c.name)));
        const auto config = makeConfig();
        notifications = 0;
        c.change(*config);
        // value_or turns an absent key into an invalid QVariant, so it matches the rows that
        // expect nothing stored.
        EXPECT_EQ(defaults->object(c.key).value_or(QVariant()), c.stored);
        EXPECT_EQ(notifications, c.notifications);
    }
}

// adjustsTopIndent is set only for verticalScroll. It follows every setter call and is also
// applied when a new config reads verticalScroll from storage.
TEST_F(QHReadConfigTest, TransitionStyleSetsTopIndentOnlyForVerticalScroll)
{
    const auto config = makeConfig();
    config->setTransitionStyle(TransitionStyle::verticalScroll);
    EXPECT_TRUE(config->readConfig()->adjustsTopIndent);
    config->setTransitionStyle(TransitionStyle::horizontalCover);
    EXPECT_FALSE(config->readConfig()->adjustsTopIndent);

    defaults->setInteger(Keys::userDefaultsKey(Keys::Int::transitionStyle), qint64(TransitionStyle::verticalScroll));
    EXPECT_TRUE(makeConfig()->readConfig()->adjustsTopIndent);
}

// The first config stores horizontalCover. The second switches to autoGradually and reports it,
// but the third still reads horizontalCover, because auto-reading is never written and so lasts
// only for the screen that set it.
TEST_F(QHReadConfigTest, AutoReadingLastsOneScreen)
{
    makeConfig()->setTransitionStyle(TransitionStyle::horizontalCover);
    const auto config = makeConfig();
    config->setTransitionStyle(TransitionStyle::autoGradually);
    EXPECT_EQ(config->transitionStyle(), TransitionStyle::autoGradually);
    EXPECT_EQ(makeConfig()->transitionStyle(), TransitionStyle::horizontalCover);
}

// The title is the body size plus 4. Line spacing is 0.375 of the font size: body 18 gives 6.75,
// title 22 gives 8.25, title 29 gives 10.875. Paragraph spacing is twice the line spacing.
TEST_F(QHReadConfigTest, FontSizeDerivesFontsAndSpacings)
{
    struct Case {
        int fontSize;
        int titleSize;
        qreal bodyLineSpacing;
        qreal titleLineSpacing;
    };
    const Case cases[] { { 18, 22, 6.75, 8.25 }, { 25, 29, 9.375, 10.875 }, { 12, 16, 4.5, 6.0 } };
    const auto config = makeConfig();
    const auto engine = config->readConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSize);
        config->setFontSize(c.fontSize);
        // setFontSize updates the existing engine object rather than replacing it, so anyone
        // holding the pointer sees the new sizes.
        EXPECT_EQ(config->readConfig(), engine) << "changed in place";
        EXPECT_EQ(engine->mainBody.font.pixelSize(), c.fontSize);
        EXPECT_EQ(engine->firstTitle.font.pixelSize(), c.titleSize);
        EXPECT_DOUBLE_EQ(engine->mainBody.style->lineSpacing, c.bodyLineSpacing);
        EXPECT_DOUBLE_EQ(engine->mainBody.style->paragraphSpacing, 2 * c.bodyLineSpacing);
        EXPECT_DOUBLE_EQ(engine->firstTitle.style->lineSpacing, c.titleLineSpacing);
        EXPECT_DOUBLE_EQ(engine->firstTitle.style->paragraphSpacing, 2 * c.titleLineSpacing);
    }
}

// A new config over an empty file uses the yellow theme, whose raw value is 4. Its text colour and
// selection colour are the ones expected here, matching row 4 of the theme table below.
TEST_F(QHReadConfigTest, EngineConfigurationAtCreation)
{
    const auto engine = makeConfig()->readConfig();
    EXPECT_EQ(engine->textSize, QHReadConfig::contentSize());
    EXPECT_EQ(engine->spaceBeforeFirstTitle, 0);
    EXPECT_EQ(engine->spaceBetweenSecondTitleAndMainBody, 20);
    // Two ideographic spaces (U+3000) indent each paragraph.
    EXPECT_EQ(engine->paragraphPrefix, QStringLiteral("\u3000\u3000"));
    EXPECT_FALSE(engine->adjustsTopIndent);
    EXPECT_EQ(engine->mainBody.textColor, QColor(106, 72, 46));
    EXPECT_EQ(engine->paragraphSelectedColor, QColor(233, 204, 136));
}

TEST_F(QHReadConfigTest, LayoutMeasuresOfThePhoneScreen)
{
    // The kit's default phone: 375 × 812, status bar 44, bottom inset 34.
    EXPECT_EQ(QHReadConfig::readHeaderViewHeight(), 36);
    // The expected numbers add up as follows. The top inset of 80 equals the status bar of 44 plus
    // the header of 36, and the bottom inset equals the footer of 34. That leaves 375 - 25 - 25 =
    // 325 by 812 - 80 - 34 = 698 for the text.
    EXPECT_EQ(QHReadConfig::readFooterViewHeight(), 34);
    EXPECT_EQ(QHReadConfig::contentInsets(), QMarginsF(25, 80, 25, 34));
    EXPECT_EQ(QHReadConfig::contentSize(), QSizeF(325, 698));
}

TEST_F(QHReadConfigTest, ThemesAndTheirColours)
{
    struct Case {
        int raw;
        QColor bg;
        QColor text;
        QColor selected;
    };
    // Raw values 0 to 6 are the valid themes, with 4 being yellow and 6 being night; 7 and -1 have
    // no theme.
    const Case cases[] {
        { 0, QColor(247, 247, 247), QColor(74, 74, 74), QColor(228, 228, 228) },
        { 1, QColor(213, 233, 212), QColor(66, 83, 64), QColor(177, 205, 176) },
        { 2, QColor(206, 231, 255), QColor(82, 100, 138), QColor(158, 192, 225) },
        { 3, QColor(255, 225, 220), QColor(129, 65, 86), QColor(226, 181, 173) },
        { 4, QColor(251, 230, 181), QColor(106, 72, 46), QColor(233, 204, 136) },
        { 5, QColor(40, 51, 76), QColor(96, 119, 153), QColor(63, 77, 110) },
        { 6, QColor(41, 41, 41), QColor(149, 149, 149), QColor(72, 72, 72) },
    };
    // One config is reused across rows, so each selectSkin call switches from the previous row's
    // theme and always changes something.
    const auto config = makeConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const std::optional<ReaderSkinType> skin = readerSkinTypeFromRawValue(c.raw);
        ASSERT_TRUE(skin);
        EXPECT_EQ(item(*skin).bgColor, c.bg);
        EXPECT_EQ(item(*skin).textColor, c.text);
        EXPECT_EQ(item(*skin).selectedColor, c.selected);
        // Selecting a theme recolours the body text, the first title and the selection colour of
        // the engine configuration together.
        config->selectSkin(c.raw);
        EXPECT_EQ(config->readConfig()->mainBody.textColor, c.text);
        EXPECT_EQ(config->readConfig()->firstTitle.textColor, c.text);
        EXPECT_EQ(config->readConfig()->paragraphSelectedColor, c.selected);
    }
    EXPECT_FALSE(readerSkinTypeFromRawValue(7));
    EXPECT_FALSE(readerSkinTypeFromRawValue(-1));
}

// Night mode and the theme never disagree in what is stored: the next
// reading screen opens as this one looks.
TEST_F(QHReadConfigTest, NightFlagFollowsTheChosenTheme)
{
    struct Case {
        const char* name;
        std::function<void(QHReadConfig&)> steps;
        ReaderSkinType expected;
    };
    // setNightMode(false) returns to the last stored day theme, or to the default yellow when none
    // was stored. Selecting a day theme while in night mode also ends night mode.
    const Case cases[] {
        { "night, then its own button again", [](QHReadConfig& c) { c.setNightMode(true); c.selectSkin(6); }, ReaderSkinType::night },
        { "night, then a day theme", [](QHReadConfig& c) { c.setNightMode(true); c.selectSkin(1); }, ReaderSkinType::green },
        { "night theme from the panel", [](QHReadConfig& c) { c.selectSkin(6); }, ReaderSkinType::night },
        { "night off returns to the day theme", [](QHReadConfig& c) { c.selectSkin(2); c.setNightMode(true); c.setNightMode(false); }, ReaderSkinType::blue },
        { "night off without a stored theme", [](QHReadConfig& c) { c.setNightMode(true); c.setNightMode(false); }, ReaderSkinType::yellow },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults = std::make_unique<UserDefaults>(m_dir.filePath(QString::fromLatin1(c.name)));
        const auto config = makeConfig();
        c.steps(*config);
        EXPECT_EQ(config->skinType(), c.expected);
        EXPECT_EQ(config->isNight(), c.expected == ReaderSkinType::night);
        // A second config over the same file must read the same theme and night flag, which shows
        // that the stored flag and skin were kept consistent.
        const auto next = makeConfig();
        EXPECT_EQ(next->skinType(), c.expected);
        EXPECT_EQ(next->isNight(), c.expected == ReaderSkinType::night);
    }
}

// selectSkin and setNightMode return whether anything changed. Here yellow, already current, gives
// false, and a second night-on gives false. The two calls that return true account for the two
// notifications.
TEST_F(QHReadConfigTest, ChoosingTheCurrentThemeAsksForNoRedraw)
{
    const auto config = makeConfig();
    EXPECT_FALSE(config->selectSkin(int(ReaderSkinType::yellow)));
    EXPECT_TRUE(config->selectSkin(int(ReaderSkinType::pink)));
    EXPECT_TRUE(config->setNightMode(true));
    EXPECT_FALSE(config->setNightMode(true));
    EXPECT_EQ(notifications, 2);
}

} // namespace

} // namespace moxsdk
