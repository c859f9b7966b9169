#pragma once

#include "sdk/local/local_settings.h"
#include "sdk/store_review.h"

namespace fenwold::sdk {

/// A store that always decides not to show its sheet.
class LocalStoreReview : public StoreReview {
public:
    explicit LocalStoreReview(LocalSettings::Review answer) : _answer(answer) {}

    std::unique_ptr<ReviewClient> CreateClient() override;

private:
    LocalSettings::Review _answer;
};

}  // namespace fenwold::sdk
