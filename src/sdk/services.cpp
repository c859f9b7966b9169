/*
 * Holds the one set of services of the current run; installing again replaces all of it.
 */
#include "sdk/services.h"

#include <optional>
#include <stdexcept>

#include "engine/core/reset_after_run.h"

namespace fenwold::sdk {
namespace {

std::optional<Services> installed;
// Defined after `installed`, which it is given.
const ResetAfterRun kReset(installed);

}  // namespace

void InstallServices(Services services) {
    installed = std::move(services);
}

Services& GetServices() {
    if (!installed) throw std::logic_error("No outside services have been installed for this run");
    return *installed;
}

}  // namespace fenwold::sdk
