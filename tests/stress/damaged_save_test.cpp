#include <filesystem>

#include "game/loading/loading_manager.h"
#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "stress/stress_test.h"
#include "studio/ui/gui_manager.h"

namespace fenwold::playtest {
namespace {

using Json = nlohmann::json;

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

    /// Swaps one value, or a record on the way to it, for one of the wrong kind or size.
    void ReplaceValue(Json& document) {
        static const Json kOddValues =
            Json::parse(R"([null, true, "", "text", [], {}, [[1]], {"a": 1}, 0, -1, 11, 0.5,
            2147483647, -2147483648, 2147483648, 18446744073709551615, 3e38, -1e300, 1e-300, 900,
            "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.9999999-12:00", "2026-13-45T00:00:00"])");
        Json* value = &document;
        do {
            value = &*std::next(value->begin(), Below(value->size()));
        } while (value->is_structured() && !value->empty() && Below(12) != 0);
        *value = kOddValues.at(static_cast<std::size_t>(Below(kOddValues.size())));
    }

    std::string Damage(Json document, bool keepUtf8) {
        const int kind = Below(4);
        if (kind >= 2) {
            for (int values = 1 + Below(3); values > 0; --values) ReplaceValue(document);
        }
        std::string text = document.dump();
        if (kind == 0) text.resize(static_cast<std::size_t>(Below(text.size())));
        for (int bytes = kind == 1 ? 1 + Below(3) : 0; bytes > 0; --bytes) {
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
        RunMonkey(driver, 6);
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
        } else if (!errors.empty() || (!Json::accept(saveText) && !saveText.empty())) {
            ASSERT_EQ(after.value("GameData.unreadable", Json()), Json::parse(file).at("GameData"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedSaveStress, testing::Range(0, 10));

}  // namespace
}  // namespace fenwold::playtest
