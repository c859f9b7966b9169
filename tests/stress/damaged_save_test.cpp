#include <filesystem>

#include "game/loading/loading_manager.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "stress/stress_test.h"
#include "studio/ui/gui_manager.h"

namespace fenwold::playtest {
namespace {

using Json = nlohmann::json;

/// An empty text is no save at all, and a number too large for a double costs only its own fruit.
bool IsBrokenJson(const std::string& text) {
    try {
        return !text.empty() && Json::parse(text).is_discarded();
    } catch (const Json::parse_error&) {
        return true;
    } catch (const Json::out_of_range&) {
        return false;
    }
}

class DamagedSaveStress : public StressTest {
protected:
    /// The preferences of a player who quit in the middle of a game.
    Json PlayRealSave() {
        StoreSave(
            R"({"user": {"Level": 2, "showTut": false, "money": 700}, "gameplay": {"isPlaying": true}})");
        Until(UiPanelType::PlayScreen);
        Autoplay(driver, Strategy::Random, 20);
        driver.Quit();
        return Json::parse(Files::Read(driver.DataPath("prefs.json")));
    }

    int Below(std::size_t count) { return driver.random.Next(static_cast<int>(count)); }

    const Json& AnyOf(const Json& values) {
        return values.at(static_cast<std::size_t>(Below(values.size())));
    }

    Json::json_pointer AnyLeaf(const Json& document) {
        const Json leaves = document.flatten();
        return Json::json_pointer(std::next(leaves.begin(), Below(leaves.size())).key());
    }

    /// In place of a value, or of the record that holds it.
    void PutWrongKind(Json& document) {
        static const Json kValues =
            Json::parse(R"([null, true, "", "text", [], {}, [[1]], {"a": 1}, 0.5, 7])");
        const Json::json_pointer leaf = AnyLeaf(document);
        document[Below(4) == 0 ? leaf.parent_pointer() : leaf] = AnyOf(kValues);
    }

    /// Of the right kind, so that it gets past the reader and into the game.
    void PutWrongSize(Json& document) {
        static const Json kIntegers =
            Json::parse("[0, -1, 11, 900, 2147483647, -2147483648, 18446744073709551615]");
        static const Json kFloats = Json::parse("[0.0, -1.0, 11.0, 900.0, 3e38, -1e300, 1e-300]");
        static const Json kDates =
            Json::parse(R"(["0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.9999999-12:00"])");
        Json& value = document[AnyLeaf(document)];
        if (value.is_boolean()) value = !value.get<bool>();
        if (value.is_number()) value = AnyOf(value.is_number_float() ? kFloats : kIntegers);
        if (value.is_string()) value = AnyOf(kDates);
    }

    std::string Damage(Json document, bool keepUtf8) {
        enum Kind { kCutShort, kBytesChanged, kWrongKind, kWrongSize };
        // Nearly all of the first three are turned away whole, so the last is drawn as often as they are
        // together.
        const int kind = std::min<int>(Below(2 * kWrongSize), kWrongSize);
        if (kind == kWrongKind) PutWrongKind(document);
        for (int values = kind == kWrongSize ? 1 + Below(12) : 0; values > 0; --values)
            PutWrongSize(document);

        std::string text = document.dump();
        if (kind == kCutShort) text.resize(static_cast<std::size_t>(Below(text.size())));
        for (int bytes = kind == kBytesChanged ? 1 + Below(3) : 0; bytes > 0; --bytes) {
            text[static_cast<std::size_t>(Below(text.size()))] =
                static_cast<char>(Below(keepUtf8 ? 128 : 256));
        }
        return text;
    }

    void StartAndPlay() {
        const auto isUp = [] {
            return !LoadingManager::IsLoading() && GUIManager::Instance()->GetCurrentScreen();
        };
        ASSERT_TRUE(driver.WaitUntil(isUp, 30));
        RunMonkey(driver, 20);
        driver.Quit();
    }
};

TEST_P(DamagedSaveStress, TheGameStartsAndKeepsWhatItCannotRead) {
    TurnAdsOff();
    const Json real = PlayRealSave();
    const std::string asideFile = driver.DataPath("prefs.json.unreadable");

    for (int copies = Amount(25, 1000); copies > 0; --copies) {
        Json preferences = real;
        Json save = Json::parse(real.at("GameData").get<std::string>());
        // Half of them start at home, where the reward features read their part of the save.
        save["gameplay"]["isPlaying"] = Below(2) == 0;
        const bool wholeFile = Below(4) == 0;
        const std::string saveText = wholeFile ? save.dump() : Damage(save, true);
        preferences["GameData"] = saveText;
        const std::string file = wholeFile ? Damage(preferences, false) : preferences.dump();
        SCOPED_TRACE(file);

        std::filesystem::remove(asideFile);
        Write("prefs.json", file);
        errors.clear();
        ASSERT_NO_FATAL_FAILURE(StartAndPlay());

        ASSERT_THAT(errors, testing::Each(testing::HasSubstr("unreadable")));
        const Json after = Json::parse(Files::Read(driver.DataPath("prefs.json")));
        if (!Json::accept(file) || Files::Exists(asideFile)) {
            ASSERT_EQ(Files::Read(asideFile), file);
        } else if (!errors.empty() || IsBrokenJson(saveText)) {
            ASSERT_EQ(after.value("GameData.unreadable", Json()), Json::parse(file).at("GameData"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedSaveStress, testing::Range(0, 10));

}  // namespace
}  // namespace fenwold::playtest
