#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "sdk/parameter.h"

namespace fenwold::sdk {

/// A remote value travels as text. Reading it as a kind that it does not spell throws std::invalid_argument.
struct ConfigValue {
    std::string text;

    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;
};

enum class FetchStatus { Pending, Success, Failure, Throttled };

/// Settings that can be changed without shipping a new build.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual Task<> SetDefaults(const Parameters& defaults) = 0;
    /// Fetched values stay out of sight until they are activated.
    virtual Task<> Fetch(TimeSpan cacheAge) = 0;
    virtual Task<> Activate() = 0;

    /// The activated value, else the default. Nothing for an unknown key or a remote null.
    virtual std::optional<ConfigValue> GetValue(const std::string& key) const = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual DateTime FetchTime() const = 0;
};

}  // namespace fenwold::sdk
