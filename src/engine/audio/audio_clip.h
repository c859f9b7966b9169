#pragma once

#include <string>

namespace fenwold {

struct ClipData;

/// A sound file. The handle is cheap to copy and never goes stale; the default one is empty.
class AudioClip {
public:
    AudioClip() = default;

    /// By its asset name, such as "sounds/claim.wav". Throws, naming the file, if it is missing or malformed.
    static AudioClip Load(const std::string& name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const;
    float Seconds() const;

private:
    const ClipData* _data = nullptr;
};

}  // namespace fenwold
