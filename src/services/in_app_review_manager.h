#pragma once

#include <memory>
#include <optional>

#include "sdk/store_review.h"
#include "studio/singleton.h"

namespace fenwold {

/// Asks the store to show its rating sheet, in two steps: `Request` in advance, `LaunchReviewFlow` at the
/// moment.
class InAppReviewManager : public MVSingleton<InAppReviewManager> {
public:
    /// The player has started a second game and has not rated yet.
    bool CanShowRate() const;
    /// Nothing while one is running, nor for the rest of the run once one has failed.
    void Request();
    /// Waits for the request, if one was made. One request serves one launch.
    void LaunchReviewFlow();

private:
    Routine RequestRoutine();
    Routine LaunchRoutine();

    std::unique_ptr<sdk::ReviewClient> _reviewManager;
    std::optional<sdk::ReviewInfo> _playReviewInfo;
    bool _isRequesting = false;
    bool _isRequested = false;
    bool _isRequestCompleted = false;
};

}  // namespace fenwold
