/*
 * Fetches a review token ahead of time and later uses it to open the store's rating sheet. Both
 * steps run as routines and meet through `_isRequestCompleted` and `_playReviewInfo`.
 */
#include "services/in_app_review_manager.h"

#include "game/data/database.h"
#include "sdk/services.h"

namespace fenwold {
namespace {

constexpr int kFirstLevelToAsk = 2;

bool Succeeded(sdk::ReviewErrorCode error) {
    if (error == sdk::ReviewErrorCode::NoError) return true;
    Log::Warning("Request Fail: {}", ToString(error));
    return false;
}

}  // namespace

bool InAppReviewManager::CanShowRate() const {
    const UserData& user = Database::data.value().user;
    return user.Level() >= kFirstLevelToAsk && !user.rated;
}

void InAppReviewManager::Request() {
    if (_isRequesting) return;
    _reviewManager = sdk::GetServices().review->CreateClient();
    // Drops what an earlier request left, so that a launch cannot pair old info with the new
    // client.
    _playReviewInfo.reset();
    _isRequested = true;
    _isRequestCompleted = false;
    StartRoutine(RequestRoutine());
}

Routine InAppReviewManager::RequestRoutine() {
    _isRequesting = true;
    const Task<sdk::ReviewRequestResult> request = _reviewManager->RequestReviewFlow();
    co_await request;
    // Set before the error check, so that a waiting `LaunchRoutine` also wakes after a failure.
    _isRequestCompleted = true;
    // Leaves `_isRequesting` true on failure, which is what makes later calls to `Request` return
    // early.
    if (!Succeeded(request.Result().error)) co_return;
    _playReviewInfo = request.Result().info;
    _isRequesting = false;
}

void InAppReviewManager::LaunchReviewFlow() {
    if (_isRequested) StartRoutine(LaunchRoutine());
}

Routine InAppReviewManager::LaunchRoutine() {
    while (!_isRequestCompleted) co_await NextFrame();
    // Empty after a failed request, or once an earlier launch has used the info up.
    if (!_playReviewInfo) co_return;
    const Task<sdk::ReviewErrorCode> launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    co_await launch;
    _playReviewInfo.reset();
    if (Succeeded(launch.Result())) Database::data.value().user.rated = true;
}

}  // namespace fenwold
