#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "playtest/driver.h"
#include "playtest/screen_reader.h"

namespace fenwold::playtest {

/// The whole game under the playtest driver. The parameter is the seed, so that the seeds run side by side.
class StressTest : public testing::TestWithParam<int> {
protected:
    /// The short form runs with every `./test`; `scripts/stress` asks for the long one.
    static int Amount(int inShortForm, int inLongForm) {
        return std::getenv("FENWOLD_STRESS_LONG") ? inLongForm : inShortForm;
    }

    StressTest() {
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~StressTest() override {
        driver.Quit();
        Log::Redirect(nullptr);
    }

    void Write(const std::string& fileName, const std::string& content) {
        Files::Replace(driver.DataFileToEdit(fileName), content);
    }
    void TurnAdsOff() { Write("services.json", R"({"remoteConfig": {"AdsEnabled": false}})"); }
    void StoreSave(const std::string& text) {
        Write("prefs.json", nlohmann::json{{"GameData", text}}.dump());
    }

    void Until(UiPanelType panel) {
        if (!driver.WaitUntil([&] { return IsPanelReady(panel); }, 30)) {
            throw std::runtime_error(fmt::format("{} did not come", ToString(panel)));
        }
    }

    TemporaryFolder folder;
    std::vector<std::string> errors;
    Driver driver{{.dataFolder = folder.Path(), .seed = GetParam(), .clock = DateTime(2026, 3, 5, 12)},
                  nullptr};
};

}  // namespace fenwold::playtest
