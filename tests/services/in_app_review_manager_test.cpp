/*
 * Plays the store review through its two steps, a request and then a launch, with a local store
 * told which step fails. A successful launch is remembered in the save and ends the asking, a
 * failed request blocks more requests in that run, and a failed launch leaves both steps open to
 * another try.
 */
#include "services/in_app_review_manager.h"

#include "support/game_test.h"
#include "support/service_records.h"

namespace fenwold {
namespace {

using namespace testing;

class InAppReviewManagerTest : public GameTest {
protected:
    void StartWithStore(const std::string& answer) {
        // The answer must be stored before Start. Doubled braces are literal ones for fmt.
        StoreServices(fmt::format(R"({{"appOpen": "no_fill", "review": "{}"}})", answer));
        StoreSave(R"({"user": {"Level": 2}})");
        Start();
    }

    /// The launch has to wait for the request.
    void RequestAndLaunch() {
        InAppReviewManager::Instance()->Request();
        Launch();
    }

    void Launch() {
        InAppReviewManager::Instance()->LaunchReviewFlow();
        Frames(5);
    }
};

TEST_F(InAppReviewManagerTest, ALaunchNeedsARequestAndItsSuccessEndsTheAskingForGood) {
    StartWithStore("ok");
    // Nothing was requested yet, so this launch must not reach the store.
    Launch();
    EXPECT_TRUE(InAppReviewManager::Instance()->CanShowRate());

    RequestAndLaunch();
    // The request was used up by the launch before, so this one does nothing either.
    Launch();
    EXPECT_THAT(ServiceCalls("review"), ElementsAre("request", "launch"));
    // A restart shows that the answer comes from the save and not from memory.
    Start();
    EXPECT_FALSE(InAppReviewManager::Instance()->CanShowRate());
}

TEST_F(InAppReviewManagerTest, AFailedRequestBlocksFurtherOnesForTheRun) {
    StartWithStore("request_fails");
    // The second round makes neither call.
    for (int i = 0; i < 2; ++i) RequestAndLaunch();
    EXPECT_THAT(ServiceCalls("review"), ElementsAre("request"));
    EXPECT_THAT(logLines, Contains("Request Fail: ErrorRequestingFlow"));
    EXPECT_FALSE(Save().user.rated);
}

TEST_F(InAppReviewManagerTest, AFailedLaunchMayBeTriedAgain) {
    StartWithStore("launch_fails");
    for (int i = 0; i < 2; ++i) RequestAndLaunch();
    EXPECT_THAT(ServiceCalls("review"), ElementsAre("request", "launch", "request", "launch"));
    EXPECT_THAT(logLines, Contains("Request Fail: ErrorLaunchingFlow"));
    EXPECT_FALSE(Save().user.rated);
}

}  // namespace
}  // namespace fenwold
