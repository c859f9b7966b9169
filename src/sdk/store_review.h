#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"

namespace fenwold::sdk {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

inline const char* ToString(ReviewErrorCode code) {
    if (code == ReviewErrorCode::NoError) return "NoError";
    return code == ReviewErrorCode::ErrorRequestingFlow ? "ErrorRequestingFlow" : "ErrorLaunchingFlow";
}

/// The store's leave to show its rating sheet once.
struct ReviewInfo {
    std::string ticket;
};

struct ReviewRequestResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;

    virtual Task<ReviewRequestResult> RequestReviewFlow() = 0;
    /// Whether a sheet really appears is the store's decision, and it does not tell.
    virtual Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

/// The store's in-app review.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual std::unique_ptr<ReviewClient> CreateClient() = 0;
};

}  // namespace fenwold::sdk
