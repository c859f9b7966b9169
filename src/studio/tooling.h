#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Settings and labels for build and asset tools. The running game uses none of them.
namespace fenwold {

struct MVBuildSupport {
    std::string windowBuildPath = "builds/windows";
    std::string macOsBuildPath = "builds/macos";
};

struct MVAssetProcessorSetting {};

struct AssetLabel {
    std::vector<std::string> labelArray;
};

/// Labels are compared in any letter case.
struct AssetLabelUtils {
    static bool HasLabel(std::span<const std::string> labels, std::string_view label);
    /// All of its texts.
    static bool HasLabel(std::span<const std::string> labels, const AssetLabel& label);
    /// At least one of them.
    static bool HasLabel(std::span<const std::string> labels, std::span<const AssetLabel> alternatives);
};

}  // namespace fenwold
