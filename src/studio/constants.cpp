/*
 * Reads the attribution key from the process environment at each call.
 */
#include "studio/constants.h"

#include <cstdlib>

namespace fenwold {

std::string GameConst::AppflyerAppKey() {
    const char* key = std::getenv("FENWOLD_ATTRIBUTION_KEY");
    return key ? key : "";
}

}  // namespace fenwold
