#pragma once
// Small building blocks of synthesised sound: mono samples in -1..1 at kSampleRate, a seeded
// noise source (the same seed always gives the same sound) and a few shapes and filters.
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

// A linear congruential source: deterministic on every platform, unlike std's distributions.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next();  // -1..1
 private:
  uint32_t state_;
};

int SamplesFor(float seconds);
float Sine(float hz, float t);
// A band of noise: white noise through one-pole low- and high-pass filters.
Samples FilteredNoise(Noise& noise, int count, float lowCutHz, float highCutHz);
// Multiplies the samples by an attack-then-exponential-decay envelope.
void Envelope(Samples& samples, float attackSeconds, float decaySeconds);
// Makes a loop seamless: the last `seconds` are faded into the first and cut off.
void CloseLoop(Samples& samples, float seconds);
// Scales so that the loudest sample is at `peak`.
void Normalise(Samples& samples, float peak);
// Adds `other` (from its start) into `samples` at `offset`, scaled by `gain`.
void Mix(Samples& samples, const Samples& other, int offset, float gain);

}  // namespace synth
