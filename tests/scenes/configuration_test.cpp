#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "scenes/start_game.h"
#include "support/engine_test.h"

namespace fenwold {
namespace {

using Json = nlohmann::json;

class ConfigurationTest : public EngineTest {
protected:
    /// Why the game does not start with that text in place of a shipped file.
    std::string Complaint(const std::string& file, const std::string& text) {
        const TemporaryFolder assets;
        Files::CreateFolder(assets.Path() + "/config");
        Files::Replace(assets.Path() + "/config/" + file, text);
        Assets::Overlay(assets.Path());
        std::string complaint;
        try {
            StartGame();
        } catch (const std::runtime_error& error) {
            complaint = error.what();
        }
        Restart();
        return complaint;
    }
};

TEST_F(ConfigurationTest, ABadValueStopsTheStartWithItsFileMemberAndReason) {
    const struct {
        std::string file;
        const char* pointer;
        /// Null takes the value out.
        Json value;
        std::string complaint;
    } cases[] = {
        {"fruits.json", "/fruits/3", nullptr, "fruits[8].level: must be a whole number from 1 to 9"},
        {"fruits.json", "/fruits/1/level", 1, "fruits[1].level: is listed twice"},
        {"fruits.json", "/fruits/2/radius", "big", "fruits[2].radius: must be a number"},
        {"fruits.json", "/fruits/0/juice", "#12345G", "fruits[0].juice: must be a colour"},
        {"fruits.json", "/fruits/0/icon", "fruits/durian", "fruits[0].icon: Missing asset"},
        {"fruits.json", "/spawnableFruits/0/weight", 0, "spawnableFruits[0].weight: must be a number"},
        {"fruits.json", "/spawnableFruits/0/level", 99, "spawnableFruits[0].level: must be a whole"},
        {"boosters.json", "/boosters/0/type", "Coin", "boosters[0].type: must be one of"},
        {"challenge.json", "/levels", Json::array(), "levels: must be a list of at least 1"},
        {"challenge.json", "/levels/0/targets/0/fruitLevel", 1, "levels[0].targets[0].fruitLevel: must"},
        {"rewards.json", "/dailyRewards/6", nullptr, "dailyRewards: must be a list of at least 7"},
        {"rewards.json", "/chestRoomCoinRewardValues", {1, 2}, "chestRoomCoinRewardValues: must be a list"},
        {"pet.json", "/upgradePrices/2", nullptr, "upgradePrices.2: is missing"},
        {"leaderboard.json", "/tiers/0/scoreRequire", 5, "tiers: needs a tier that requires score 0"},
        {"leaderboard.json", "/rankToScoreCurve/1/score", 9'000'000,
         "rankToScoreCurve[1].score: must be below"},
        {"bot_names.json", "/names/4", "", "names[4]: must be a text"},
        {"sounds.json", "/effects/0", nullptr, "effects: needs a Button effect"},
        {"sounds.json", "/music/0/name", "Jig", "music: needs a track named BG Music"},
        {"game_settings.json", "/majorVersion", 1e12, "majorVersion: must be a whole number"},
    };
    for (const auto& [file, pointer, value, complaint] : cases) {
        const Json change{
            {"op", value.is_null() ? "remove" : "replace"}, {"path", pointer}, {"value", value}};
        const Json changed = Json::parse(Assets::Read("config/" + file)).patch(Json::array({change}));
        EXPECT_THAT(Complaint(file, changed.dump()),
                    testing::StartsWith("config/" + file + ": " + complaint));
    }
    EXPECT_THAT(Complaint("pet.json", "{"), testing::StartsWith("config/pet.json: is not JSON"));
    EXPECT_FALSE(Files::Exists(DataPath("prefs.json"))) << "A start that fails must not touch the save";
}

}  // namespace
}  // namespace fenwold
