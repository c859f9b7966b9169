#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/files.h"

namespace fenwold {

/// What the local services have been sent, oldest first. An empty filter lets everything through.
inline std::vector<nlohmann::ordered_json> ServiceRecords(const std::string& service = "",
                                                          const std::string& call = "") {
    std::vector<nlohmann::ordered_json> records;
    const std::string path = Device::DataPath("events.jsonl");
    std::istringstream file(Files::Exists(path) ? Files::Read(path) : "");
    for (std::string line; std::getline(file, line);) {
        auto record = nlohmann::ordered_json::parse(line);
        if ((service.empty() || record["service"] == service) && (call.empty() || record["call"] == call)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

/// The calls that one service has received.
inline std::vector<std::string> ServiceCalls(const std::string& service) {
    std::vector<std::string> calls;
    for (const auto& record : ServiceRecords(service)) calls.push_back(record["call"]);
    return calls;
}

/// The analytics events whose names start with `prefix`, each as `name {"parameter":value}`.
inline std::vector<std::string> SentEvents(const std::string& prefix = "") {
    std::vector<std::string> events;
    for (const auto& record : ServiceRecords("analytics", "event")) {
        const std::string name = record["name"];
        if (name.starts_with(prefix)) events.push_back(name + " " + record["params"].dump());
    }
    return events;
}

inline void ForgetServiceRecords() {
    Files::Replace(Device::DataPath("events.jsonl"), "");
}

}  // namespace fenwold
