/*
 * Gives event and parameter names as compile-time strings with no state, so that callers share one
 * spelling.
 */
#pragma once

namespace fenwold {

/// Events that go straight to the analytics backend.
struct AnalyticEvent {
    // Firebase's own recommended event name; another spelling would be recorded as a separate
    // custom event.
    static constexpr const char* SelectContent = "select_content";
};

/// Their parameters.
struct AnalyticParam {
    static constexpr const char* Count = "count";
    static constexpr const char* Money = "money";
    static constexpr const char* Name = "name";
    static constexpr const char* Time = "time";
    static constexpr const char* Id = "id";
    static constexpr const char* Value = "value";
    static constexpr const char* Level = "level";
    static constexpr const char* ContentId = "content_id";
    static constexpr const char* ProductId = "product_id";
    static constexpr const char* ContentType = "content_type";
};

}  // namespace fenwold
