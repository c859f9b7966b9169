/*
 * Plays the in-app review flow with an outcome fixed at construction. Each client gets its own
 * copy of that answer, and both of its steps record the call and answer later.
 */
#include "sdk/local/local_store_review.h"

#include "sdk/local/answer_later.h"
#include "sdk/local/event_recorder.h"

namespace fenwold::sdk {
namespace {

constexpr EventRecorder kRecorder("review");

class LocalReviewClient : public ReviewClient {
public:
    explicit LocalReviewClient(LocalSettings::Review answer) : _answer(answer) {}

    Task<ReviewRequestResult> RequestReviewFlow() override {
        kRecorder.Record("request");
        // Only RequestFails matters here; with LaunchFails the request succeeds and the failure
        // waits for the launch.
        if (_answer == LocalSettings::Review::RequestFails) {
            return AnswerLater(ReviewRequestResult{.error = ReviewErrorCode::ErrorRequestingFlow});
        }
        return AnswerLater(ReviewRequestResult{.info = {"local"}});
    }

    Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override {
        kRecorder.Record("launch", info.ticket);
        // The ticket is recorded but not checked, so a launch without a prior request gets the
        // same answer.
        const bool fails = _answer == LocalSettings::Review::LaunchFails;
        return AnswerLater(fails ? ReviewErrorCode::ErrorLaunchingFlow : ReviewErrorCode::NoError);
    }

private:
    LocalSettings::Review _answer;
};

}  // namespace

std::unique_ptr<ReviewClient> LocalStoreReview::CreateClient() {
    return std::make_unique<LocalReviewClient>(_answer);
}

}  // namespace fenwold::sdk
