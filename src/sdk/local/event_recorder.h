#pragma once

#include <cstddef>
#include <string>

#include "sdk/parameter.h"

namespace fenwold::sdk {

/// Writes what one local service is sent to events.jsonl in the data folder, one object a line.
class EventRecorder {
public:
    /// A file this large moves to events.jsonl.1, replacing the one before it.
    static constexpr std::size_t kRotateBytes = 1 << 20;

    constexpr explicit EventRecorder(const char* service) : _service(service) {}

    /// Never throws: a file that cannot be written costs one warning a run.
    void Record(const std::string& call, const std::string& name = "", const Parameters& params = {}) const;

private:
    const char* _service;
};

}  // namespace fenwold::sdk
