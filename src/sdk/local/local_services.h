#pragma once

namespace fenwold::sdk {

/// Installs stand-ins that need no network: they record what they are sent in events.jsonl and answer as
/// services.json says. Call it once the engine exists. A real service replaces its stand-in here.
void InstallLocalServices();

}  // namespace fenwold::sdk
