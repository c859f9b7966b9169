#pragma once

#include "sdk/local/ads/system_sheet.h"

namespace fenwold::sdk {

/// Stands where a real consent form would. It only reports the answer that services.json has chosen.
class TestConsentForm : public SystemSheet {
public:
    /// Only while no other sheet is up.
    static TestConsentForm& Open(bool grantsConsent);
};

}  // namespace fenwold::sdk
