/*
 * Encodes samples as a complete WAV file in memory: a 44-byte header, then the data. Numbers are
 * emitted byte by byte, lowest first, so the result doesn't depend on the host's byte order.
 */
#include "tools/sound_synth/wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace synth {
namespace {

constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr int kFormatChunkSize = 16;
constexpr int kPcm = 1;
constexpr int kMono = 1;
constexpr int kRiffHeaderRest = 36;  // the bytes of the header after the RIFF size field
constexpr float kFullScale = 32767.0f;

void Text(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
void Little(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Samples& samples) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::vector<uint8_t> out;
  Text(out, "RIFF");
  // One second is 22050 samples, or 44100 data bytes, so this field holds 44136.
  Little(out, kRiffHeaderRest + dataBytes, 4);
  Text(out, "WAVEfmt ");
  Little(out, kFormatChunkSize, 4);
  Little(out, kPcm, 2);
  Little(out, kMono, 2);
  Little(out, kSampleRate, 4);
  Little(out, kSampleRate * kBytesPerSample * kMono, 4);
  Little(out, kBytesPerSample * kMono, 2);
  Little(out, kBitsPerSample, 2);
  Text(out, "data");
  Little(out, dataBytes, 4);
  for (float s : samples) {
    // Clamping comes first because 1.2 would scale to about 39320, beyond int16_t. Full scale is
    // symmetric: -1 becomes -32767.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * kFullScale));
    Little(out, static_cast<uint16_t>(value), 2);
  }
  return out;
}

}  // namespace synth
