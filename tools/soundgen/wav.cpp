/*
 * Writes the samples as a RIFF/WAVE stream: a header with the sizes and format, then the samples
 * as 16-bit integers. Sizes come before the data, so they are worked out from the sample count up
 * front.
 */
#include "soundgen/wav.h"

#include <cmath>
#include <cstdint>
#include <ostream>

namespace fenwold::soundgen {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kChannels = 1;
constexpr int kPcmFormat = 1;
constexpr int kFormatChunkBytes = 16;
// "WAVE" takes 4 bytes, the format chunk 8 + 16, and the data chunk's own header 8.
constexpr int kHeaderBytesAfterSize = 36;

void WriteLittleEndian(std::ostream& output, int64_t value, int bytes) {
    // Lowest byte first: 44100, or 0xAC44, goes out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) output.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void WriteWav(std::ostream& output, const Samples& samples) {
    const int64_t dataBytes = std::ssize(samples) * kBytesPerSample;
    output << "RIFF";
    WriteLittleEndian(output, kHeaderBytesAfterSize + dataBytes, 4);
    output << "WAVEfmt ";
    WriteLittleEndian(output, kFormatChunkBytes, 4);
    WriteLittleEndian(output, kPcmFormat, 2);
    WriteLittleEndian(output, kChannels, 2);
    WriteLittleEndian(output, kSampleRate, 4);
    WriteLittleEndian(output, kSampleRate * kChannels * kBytesPerSample, 4);
    WriteLittleEndian(output, kChannels * kBytesPerSample, 2);
    WriteLittleEndian(output, 8 * kBytesPerSample, 2);
    output << "data";
    WriteLittleEndian(output, dataBytes, 4);
    for (const double sample : samples)
        WriteLittleEndian(output, std::lround(sample * INT16_MAX), kBytesPerSample);
}

}  // namespace fenwold::soundgen
