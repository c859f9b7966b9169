/*
 * Holds event parameters as a name, a type tag and one slot for each kind of value. The argument's
 * type selects the constructor, which sets the tag. Readers should look at ParamType before
 * picking a getter, since the getters do not check it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zephrin::Analytics::Runtime {

enum class ExtraParamType : std::int32_t { Unknown, String, Number, Double };

/// One named, typed value of an event. The two values of the other types read as empty text or 0.
class ExtraParam {
public:
    ExtraParam(std::string paramName, std::string paramValue)
        : _stringValue(std::move(paramValue)),
          _paramName(std::move(paramName)),
          _paramType(ExtraParamType::String) {}
    // Pass a std::int64_t explicitly: a plain int converts equally well to this overload and to
    // the double one, so the call would be ambiguous.
    ExtraParam(std::string paramName, std::int64_t paramValue)
        : _longValue(paramValue), _paramName(std::move(paramName)), _paramType(ExtraParamType::Number) {}
    ExtraParam(std::string paramName, double paramValue)
        : _doubleValue(paramValue), _paramName(std::move(paramName)), _paramType(ExtraParamType::Double) {}

    const std::string& StringValue() const { return _stringValue; }
    std::int64_t LongValue() const { return _longValue; }
    double DoubleValue() const { return _doubleValue; }
    const std::string& ParamName() const { return _paramName; }
    ExtraParamType ParamType() const { return _paramType; }

private:
    std::string _stringValue;
    std::int64_t _longValue = 0;
    double _doubleValue = 0;
    std::string _paramName;
    ExtraParamType _paramType;
};

using ExtraParams = std::vector<ExtraParam>;

}  // namespace Zephrin::Analytics::Runtime
