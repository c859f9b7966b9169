/*
 * Pins down the exact text and values produced by the formatting, string, label, calendar and bot
 * name helpers. Most tests are tables or single calls with literal results, so a change in
 * rounding, padding or culture shows up as a different string. Culture is process-wide state:
 * tests that depend on it set it first, and the device's own culture can only be tried in a
 * separate process.
 */
#include "studio/utils/formats.h"
#include "game/config/config_manager.h"
#include "studio/tooling.h"
#include "studio/utils/bot_names.h"
#include "studio/utils/calendar.h"
#include "studio/utils/strings.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using namespace Utils;
using FormatsTest = EngineTest;

TEST_F(FormatsTest, WholeNumbersFollowTheCulture) {
    const std::pair<const char*, const char*> cultures[] = {{"de-DE", "1.500"},
                                                            {"es-ES", "1.500"},
                                                            {"fr-FR", "1\u00A0500"},
                                                            {"ar-EG", "1,500"},
                                                            {"en-US", "1,500"}};
    // The integer overload follows the culture while the float one keeps American grouping. The
    // last entry leaves en-US current for the checks after the loop, so it has to stay last.
    for (const auto& [name, text] : cultures) {
        CultureInfo::SetCurrent(CultureInfo(name));
        EXPECT_EQ(ToFormatString(1500), text) << name;
        EXPECT_EQ(ToFormatString(1500.0f), "1,500") << name;
    }
    // The smallest 64-bit value has no positive counterpart, so its sign cannot be removed by
    // plain negation.
    EXPECT_EQ(ToFormatString(INT64_MIN), "-9,223,372,036,854,775,808");
    // A half goes up to 3, not to the even 2, and a small negative that rounds to zero loses its
    // sign.
    EXPECT_EQ(ToFormatString(2.5), "3");
    EXPECT_EQ(ToFormatString(-0.2), "0");
    EXPECT_EQ(ToFormatString(std::nan("")), "NaN");
    EXPECT_EQ(ToQuantityString(1500), "x1,500");
    // Zeros fill the width to the left of the whole text, sign included, and longer numbers are
    // not cut.
    EXPECT_EQ(ToCountFormat(-7, 4), "00-7");
    EXPECT_EQ(ToCountFormat(123, 2), "123");
}

// The threadsafe style runs the test program afresh for each EXPECT_EXIT, where a plain fork would
// inherit a culture that had already been read.
TEST(FormatsDeathTest, TheCLocaleGroupsAsAmericanEnglish) {
    // The device's culture is read once in a process, so each case needs one of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_EXIT matches its pattern against the child's stderr, so the result is written there.
    // The locale must be set before the first formatting call.
    const auto writeUnder = [](const char* locale) {
        setenv("LC_ALL", locale, 1);
        std::fputs(ToFormatString(1500).c_str(), stderr);
        std::_Exit(0);
    };
    EXPECT_EXIT(writeUnder("C"), testing::ExitedWithCode(0), "1,500");
    EXPECT_EXIT(writeUnder("C.UTF-8"), testing::ExitedWithCode(0), "1,500");
    EXPECT_EXIT(writeUnder("de_DE.UTF-8"), testing::ExitedWithCode(0), "1\\.500");
}

TEST_F(FormatsTest, AFloatTakesAFormat) {
    const std::pair<const char*, const char*> formats[] = {
        {"N", "1,234.35"}, {"n1", "1,234.4"},   {"F1", "1234.4"}, {"C", "$1,234.35"},     {"P0", "123,435%"},
        {"", "1234.35"},   {"E2", "1.23E+003"}, {"G5", "1234.4"}, {"#,##0.0", "1,234.4"}, {"00000", "01234"}};
    // The float nearest to 1234.35 is slightly below it, about 1234.34998, yet one decimal has to
    // give 1234.4. Rounding must therefore start from the short decimal form 1234.35, not from the
    // exact binary value.
    for (const auto& [format, text] : formats) EXPECT_EQ(ToFormatString(1234.35f, format), text) << format;
    EXPECT_THROW(ToFormatString(1.0f, "Q"), std::invalid_argument);
}

TEST_F(FormatsTest, APriceIsWrittenAsWhereItsCurrencyIsSpent) {
    CultureInfo::SetCurrent(CultureInfo("en-GB"));
    EXPECT_EQ(ToPriceString(25000, "VND"), "25.000\u00A0\u20AB");
    // Currency codes are case-sensitive: "vnd" is not recognised, so the price falls back to the
    // current culture, here British.
    EXPECT_EQ(ToPriceString(4.5, "vnd"), "\u00A34.50");
}

TEST(Formats, Countdowns) {
    // The long form drops leading units that are zero and, from one hour on, the seconds. Hours do
    // not roll over into days: 90061 is 25 * 3600 + 61, hence 25h 01m.
    const std::tuple<int, const char*, const char*> cases[] = {{-1, "", ""},
                                                               {0, "", "00:00"},
                                                               {7, "7s", "00:07"},
                                                               {59, "59s", "00:59"},
                                                               {60, "01m 00s", "01:00"},
                                                               {3599, "59m 59s", "59:59"},
                                                               {3600, "1h 00m", "1:00:00"},
                                                               {90061, "25h 01m", "25:01:01"}};
    for (const auto& [seconds, text, compact] : cases) {
        EXPECT_EQ(ToTimeFormat(seconds), text);
        EXPECT_EQ(ToTimeFormatCompact(seconds), compact);
    }
}

TEST(Formats, Texts) {
    using namespace StringExtensions;
    // The index counts characters, not UTF-8 bytes: byte 2 would be the t, since the first letter
    // takes two bytes.
    EXPECT_EQ(StringReplaceAt("\u00E9t\u00E9", 2, u'a'), "\u00E9ta");
    EXPECT_EQ(StringReplaceAt("abc", 3, u'x'), "abc");
    EXPECT_THROW(StringReplaceAt("abc", -1, u'x'), std::invalid_argument);
    // The split is at the first underscore; without one, both halves are empty.
    EXPECT_EQ(GetPrefix("abc_def_g") + "|" + GetContent("abc_def_g"), "abc|def_g");
    EXPECT_EQ(GetPrefix("abc") + GetContent("abc"), "");
    EXPECT_EQ(
        GetRomanNumeralsForShipTier(-1) + GetRomanNumeralsForShipTier(3) + GetRomanNumeralsForShipTier(4),
        "IV");

    enum class Tint { Red, None };
    const std::pair<Tint, std::string_view> tints[] = {{Tint::Red, "Red"}, {Tint::None, "None"}};
    EXPECT_EQ(ToEnum<Tint>("rED", tints), Tint::Red);
    EXPECT_TRUE(IsEnum<Tint>("red", tints));
    EXPECT_FALSE(IsEnum<Tint>("blue", tints));
    // The table is cut to its first entry, so it holds no None, and an unknown name throws.
    EXPECT_THROW(ToEnum<Tint>("blue", std::span(tints, 1)), std::invalid_argument);
}

TEST(Formats, AssetLabels) {
    const std::vector<std::string> labels{"UI", "Icons"};
    const AssetLabel uiSound{{"ui", "sound"}};
    // One label needs all of its names, ignoring case, and "sound" is absent. In a list of labels
    // a single match is enough, and an empty label asks for nothing.
    EXPECT_FALSE(AssetLabelUtils::HasLabel(labels, uiSound));
    EXPECT_TRUE(AssetLabelUtils::HasLabel(labels, AssetLabel{}));
    EXPECT_TRUE(AssetLabelUtils::HasLabel(labels, std::vector{uiSound, AssetLabel{{"ui"}}}));
}

TEST_F(FormatsTest, Calendar) {
    using enum DayOfWeek;
    const TimeSpan nine = TimeSpan::FromSeconds(9 * 3600);
    const auto january = [](int day, int hour) {
        return DateTime(2025, 1, day, hour, 0, 0, DateTimeKind::Utc);
    };
    // 13 January 2025 is a Monday. The next day must lie strictly later, so at exactly nine the
    // answer moves on to the 20th, whereas GetPrevDay accepts the very same moment.
    EXPECT_EQ(GetNextDay(january(13, 8), Monday, nine), january(13, 9));
    EXPECT_EQ(GetNextDay(january(13, 9), Monday, nine), january(20, 9));
    EXPECT_EQ(GetNextDay(january(13, 9), Sunday, nine).ToIsoString(), "2025-01-19T09:00:00Z");
    EXPECT_EQ(GetPrevDay(january(13, 8), Monday, nine), january(6, 9));
    EXPECT_EQ(GetPrevDay(january(13, 9), Monday, nine), january(13, 9));
    EXPECT_EQ(GetDateTimeOfDayWeek(january(15, 14), Monday), january(13, 0));

    EXPECT_EQ(GetDaysFromStart(DateTime::UtcNow().AddDays(-2.9)), 2);
    EXPECT_EQ(GetDaysFromStart(DateTime::UtcNow().AddDays(3)), 0);
    EXPECT_EQ(GetStartDateTime(january(13, 8), 3), january(10, 8));
    // A million days is over 2,700 years, so the result stops at year 1 instead of running below
    // the calendar's start.
    EXPECT_EQ(GetStartDateTime(january(13, 8), 1e6).Year(), 1);
    // The week number follows ISO 8601 but the year is the date's own: 30 December 2024 lies in
    // week 1, and 3 January 2021 in week 53.
    EXPECT_EQ(GetWeekTimeID(DateTime(2024, 12, 30)), "1_2024");
    EXPECT_EQ(GetWeekTimeID(DateTime(2021, 1, 3)), "53_2021");
}

TEST_F(FormatsTest, BotNames) {
    EXPECT_EQ(CurrentNamesList(), nullptr);
    EXPECT_THROW(GetRandomName(), std::logic_error);

    ConfigManager::Instance()->gameCfg.extraFeatureConfig.nameList = R"({"names": ["Ann", "Bo", "Cy"]})";
    // Ranks count from zero and wrap round the list: 1000 mod 3 is 1, the second name.
    EXPECT_EQ(GetNameByRank(1000), "Bo");
    EXPECT_THROW(GetNameByRank(-1), std::out_of_range);
    EXPECT_THAT(GetRandomNames(3), testing::UnorderedElementsAre("Ann", "Bo", "Cy"));
    // Names are drawn without repetition, so four cannot come from three.
    EXPECT_THROW(GetRandomNames(4), std::invalid_argument);
}

}  // namespace
}  // namespace fenwold
