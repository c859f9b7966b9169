/*
 * Checks that stored values survive a restart, a disk that fills up and a damaged file. The tests
 * write through Preferences or plant a file while the engine is down, restart the engine, and then
 * look at both the values and the files in the data folder. Errors are taken from the log and
 * compared exactly, so one message too many fails as well.
 */
#include "engine/core/preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "support/engine_test.h"

namespace fenwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Lets no file grow beyond `bytes`, which is how a full disk looks to a writer.
class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes) {
        // Writing past the limit raises SIGXFSZ, which by default kills the process. Ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers only the soft limit. The hard one stays as it was, or the destructor could not
        // raise the limit again without privileges.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesAndTheDeviceIdentifierOutliveTheRun) {
    const std::string identifier = Device::UniqueIdentifier();
    // The byte 0xFF is never valid in UTF-8, so it comes back as the replacement character.
    Preferences::SetString("text", "{\"a\":\"\xff\"}");
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("share", 0.3f);
    // With another seed, an identifier cannot match merely because both runs drew the same random
    // numbers.
    options.seed = 2;
    Restart();

    EXPECT_EQ(Preferences::GetString("text"), "{\"a\":\"\uFFFD\"}");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("share"), 0.3f);
    // A key that holds text counts as absent for GetInt, which returns the given default.
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    EXPECT_THAT(Files::Read(DataPath("prefs.json")), HasSubstr("\"share\": 0.3,"));
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
}

TEST_F(PreferencesTest, AFlushThatFailsAtAnyByteLeavesTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("coins", 1);
    ASSERT_TRUE(Preferences::Save());
    const std::string before = Files::Read(DataPath("prefs.json"));

    Preferences::SetInt("coins", 2);
    for (rlim_t room = 0; room < before.size(); ++room) {
        // The temporary limit lasts to the end of the full expression, so it covers Save and is
        // lifted before the checks read the file. Since 1 and 2 are equally long, each `room` is
        // too small for the new content.
        const bool saved = (DiskLimit(room), Preferences::Save());
        EXPECT_FALSE(saved);
        EXPECT_EQ(Files::Read(DataPath("prefs.json")), before);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    }
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(Files::Read(DataPath("prefs.json")), HasSubstr("2"));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\"coins\": 1", "prefs.json.unreadable"},
        {"", "prefs.json.unreadable.2"},
        {"[1]", "prefs.json.unreadable.3"},
        {"{\"coins\": {\"a\": 1}}", "prefs.json.unreadable.4"},
    };
    for (const auto& [content, keptAs] : cases) {
        // The engine must be down before the file is planted, or its own saving could overwrite
        // it.
        Quit();
        Files::Replace(DataPath("prefs.json"), content);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("coins"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json is unreadable")));
    }
    // Compared after all the runs, to show that no later file replaced an earlier one.
    for (const auto& [content, keptAs] : cases) EXPECT_EQ(Files::Read(DataPath(keptAs)), content);
}

TEST_F(PreferencesTest, AnOddValueCostsNoOther) {
    // Brackets 200,000 deep would exhaust the stack of a reader that calls itself for each level.
    const std::string nest = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string content = R"({"a": true, "coins": 7, "deep": )" + nest + R"(, "z": null})";
    Quit();
    Files::Replace(DataPath("prefs.json"), content);
    Restart();
    // The second restart reads what the first run left. A single error in total shows that this
    // file is readable again.
    Restart();

    EXPECT_EQ(Preferences::GetInt("coins"), 7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json is unreadable")));
    // Compared inside EXPECT_TRUE so that a failure does not print some 400,000 characters.
    EXPECT_TRUE(Files::Read(DataPath("prefs.json.unreadable")) == content);
}

TEST_F(PreferencesTest, ASecondGameOnTheSameFolderIsRefused) {
    EXPECT_THAT([&] { Engine second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace fenwold
