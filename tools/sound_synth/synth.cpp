/*
 * Generates and shapes mono sample buffers: noise and sines are the sources, and the other
 * functions change a buffer in place. Noise carries state between calls, so adding or reordering
 * draws changes every later sound made from the same source.
 */
#include "tools/sound_synth/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {
constexpr uint32_t kMultiplier = 1664525u;
constexpr uint32_t kIncrement = 1013904223u;
constexpr float kTopBits = 16777216.0f;  // 2^24
float OnePoleCoefficient(float hz) { return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / kSampleRate); }
}  // namespace

float Noise::Next() {
  // Unsigned wrap-around supplies the modulo 2^32. The top 24 bits are used because a float holds
  // them exactly, which keeps the result below 1.
  state_ = state_ * kMultiplier + kIncrement;
  return static_cast<float>(state_ >> 8) / kTopBits * 2.0f - 1.0f;
}

int SamplesFor(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float Sine(float hz, float t) { return std::sin(2.0f * std::numbers::pi_v<float> * hz * t); }

Samples FilteredNoise(Noise& noise, int count, float lowCutHz, float highCutHz) {
  Samples out(static_cast<size_t>(count));
  const float low = OnePoleCoefficient(highCutHz);  // keeps what is below highCutHz
  const float high = OnePoleCoefficient(lowCutHz);  // its own low-pass, taken away
  float lowState = 0.0f, highState = 0.0f;
  for (float& sample : out) {
    lowState += low * (noise.Next() - lowState);
    highState += high * (lowState - highState);
    sample = lowState - highState;
  }
  return out;
}

void Envelope(Samples& samples, float attackSeconds, float decaySeconds) {
  for (size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float attack = attackSeconds > 0.0f ? std::min(1.0f, t / attackSeconds) : 1.0f;
    // The level falls to about 37% for every decaySeconds after the attack, so decaySeconds must
    // be above zero.
    samples[i] *= attack * std::exp(-std::max(0.0f, t - attackSeconds) / decaySeconds);
  }
}

void CloseLoop(Samples& samples, float seconds) {
  // Capping the fade at half the buffer keeps head and tail from overlapping.
  const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(SamplesFor(seconds)));
  const size_t keep = samples.size() - fade;
  for (size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    // With 23814 samples and a 1764-sample fade, sample 0 becomes old sample 22050, which directly
    // follows the new last one, 22049.
    samples[i] = samples[i] * w + samples[keep + i] * (1.0f - w);
  }
  samples.resize(keep);
}

void Normalise(Samples& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence stays as it is, avoiding a division by zero.
  if (loudest <= 0.0f) return;
  for (float& s : samples) s *= peak / loudest;
}

void Mix(Samples& samples, const Samples& other, int offset, float gain) {
  for (size_t i = 0; i < other.size(); ++i) {
    const size_t at = static_cast<size_t>(offset) + i;
    // The target never grows: whatever runs past its end is dropped.
    if (at < samples.size()) samples[at] += other[i] * gain;
  }
}

}  // namespace synth
