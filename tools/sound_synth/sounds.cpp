#include "tools/sound_synth/sounds.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "tools/sound_synth/synth.h"
#include "tools/sound_synth/wav.h"

namespace {

using synth::Noise;
using synth::Samples;

// --- mixing levels (peaks, full scale 1): the interface sounds sit under the tools' loops, which
// play on while a button is pressed or coins are counted; both are played at the same volume.
constexpr float kRunPeak = 0.28f;
constexpr float kCutPeak = 0.36f;
constexpr float kButtonPeak = 0.22f;
constexpr float kCoinPeak = 0.20f;
constexpr float kChestPeak = 0.25f;
constexpr float kWheelPeak = 0.18f;
constexpr float kWheelStopPeak = 0.22f;
constexpr float kStarPeak = 0.22f;

constexpr float kLoopSeconds = 1.0f;
constexpr float kLoopFade = 0.08f;  // seconds folded into the loop's start

float TimeOf(size_t i) { return static_cast<float>(i) / synth::kSampleRate; }

// A loop of kLoopSeconds, made a little longer and then closed.
size_t LoopLength() { return static_cast<size_t>(synth::SamplesFor(kLoopSeconds + kLoopFade)); }

// A motor: a buzz of harmonics at `hz` with a slow wobble.
Samples Motor(float hz, int harmonics, float wobbleHz) {
  Samples out(LoopLength());
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = TimeOf(i);
    float s = 0.0f;
    for (int h = 1; h <= harmonics; ++h) s += synth::Sine(hz * static_cast<float>(h), t) / static_cast<float>(h);
    out[i] = s * (0.85f + 0.15f * synth::Sine(wobbleHz, t));
  }
  return out;
}

// Noise that swells `rateHz` times a second (strokes, snips, sucks).
Samples Pulsed(Noise& noise, float lowHz, float highHz, float rateHz, float sharpness) {
  Samples out = synth::FilteredNoise(noise, static_cast<int>(LoopLength()), lowHz, highHz);
  for (size_t i = 0; i < out.size(); ++i) {
    const float phase = 0.5f + 0.5f * synth::Sine(rateHz, TimeOf(i));
    out[i] *= std::pow(phase, sharpness);
  }
  return out;
}

// Short clicks, `rateHz` a second, each a decaying band of noise.
Samples Ticks(Noise& noise, float rateHz, float decaySeconds, float lowHz, float highHz) {
  Samples out(LoopLength(), 0.0f);
  const int gap = synth::SamplesFor(1.0f / rateHz);
  for (int at = 0; at < static_cast<int>(out.size()); at += gap) {
    Samples tick = synth::FilteredNoise(noise, synth::SamplesFor(decaySeconds * 4.0f), lowHz, highHz);
    synth::Envelope(tick, 0.001f, decaySeconds);
    synth::Mix(out, tick, at, 1.0f);
  }
  return out;
}

Samples Loop(Samples samples, float peak) {
  synth::CloseLoop(samples, kLoopFade);
  synth::Normalise(samples, peak);
  return samples;
}

Samples Sum(Samples a, const Samples& b, float gain) {
  synth::Mix(a, b, 0, gain);
  return a;
}

// A pitched ping: a sine with an overtone, decaying.
Samples Ping(float hz, float seconds, float decay) {
  Samples out(static_cast<size_t>(synth::SamplesFor(seconds)));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = synth::Sine(hz, TimeOf(i)) + 0.3f * synth::Sine(hz * 2.01f, TimeOf(i));
  synth::Envelope(out, 0.003f, decay);
  return out;
}

Samples Finished(Samples samples, float peak) {
  synth::Normalise(samples, peak);
  return samples;
}

struct Named {
  const char* path;
  Samples samples;
};

std::vector<Named> All() {
  Noise noise(20261224u);
  std::vector<Named> sounds;
  // Clippers: a 120 Hz motor; cutting adds the blades' crunch.
  const Samples clippers = Motor(120.0f, 6, 3.0f);
  sounds.push_back({"Sounds/Tools/ClippersRun", Loop(clippers, kRunPeak)});
  sounds.push_back({"Sounds/Tools/ClippersCut", Loop(Sum(clippers, Pulsed(noise, 1500, 6000, 9, 2), 0.9f), kCutPeak)});
  // Razor: a thinner, higher motor; cutting scrapes.
  const Samples razor = Motor(180.0f, 4, 5.0f);
  sounds.push_back({"Sounds/Tools/RazorRun", Loop(razor, kRunPeak)});
  sounds.push_back({"Sounds/Tools/RazorCut", Loop(Sum(razor, Pulsed(noise, 2500, 9000, 6, 3), 1.1f), kCutPeak)});
  // Brush: a soft swish; painting strokes back and forth.
  sounds.push_back({"Sounds/Tools/BrushRun", Loop(Pulsed(noise, 300, 2000, 1, 1), kRunPeak)});
  sounds.push_back({"Sounds/Tools/BrushCut", Loop(Pulsed(noise, 500, 4000, 3, 2), kCutPeak)});
  // Foam: a can's hiss, bubbling as it lands.
  const Samples hiss = synth::FilteredNoise(noise, static_cast<int>(LoopLength()), 3000, 10000);
  sounds.push_back({"Sounds/Tools/FoamRun", Loop(hiss, kRunPeak)});
  sounds.push_back({"Sounds/Tools/FoamCut", Loop(Sum(hiss, Ticks(noise, 23, 0.004f, 800, 3000), 1.4f), kCutPeak)});
  // Vacuum: a low rumble and rushing air; sucking hair up raises the air's pitch.
  const Samples rumble = Motor(55.0f, 8, 1.0f);
  const Samples air = synth::FilteredNoise(noise, static_cast<int>(LoopLength()), 200, 1500);
  sounds.push_back({"Sounds/Tools/VacuumRun", Loop(Sum(rumble, air, 1.2f), kRunPeak)});
  sounds.push_back({"Sounds/Tools/VacuumCut", Loop(Sum(rumble, Pulsed(noise, 800, 5000, 4, 1), 1.5f), kCutPeak)});
  // Comb: teeth ticking now and then, quickly through hair.
  sounds.push_back({"Sounds/Tools/CombRun", Loop(Ticks(noise, 6, 0.006f, 2000, 8000), kRunPeak)});
  sounds.push_back({"Sounds/Tools/CombCut", Loop(Ticks(noise, 30, 0.005f, 1500, 7000), kCutPeak)});

  // Interface.
  Samples button = synth::FilteredNoise(noise, synth::SamplesFor(0.06f), 1000, 6000);
  synth::Envelope(button, 0.001f, 0.012f);
  synth::Mix(button, Ping(660.0f, 0.06f, 0.02f), 0, 0.6f);
  sounds.push_back({"Sounds/Button", Finished(button, kButtonPeak)});

  Samples coin = Ping(1318.5f, 0.35f, 0.12f);
  synth::Mix(coin, Ping(1760.0f, 0.3f, 0.1f), synth::SamplesFor(0.06f), 0.9f);
  sounds.push_back({"Sounds/Coin", Finished(coin, kCoinPeak)});

  Samples chest(static_cast<size_t>(synth::SamplesFor(0.7f)), 0.0f);
  Samples creak(static_cast<size_t>(synth::SamplesFor(0.4f)));
  for (size_t i = 0; i < creak.size(); ++i) {
    const float t = TimeOf(i);
    creak[i] = synth::Sine(220.0f + 180.0f * t, t) * synth::Sine(31.0f, t);
  }
  synth::Envelope(creak, 0.05f, 0.2f);
  Samples thump = synth::FilteredNoise(noise, synth::SamplesFor(0.3f), 40, 400);
  synth::Envelope(thump, 0.002f, 0.06f);
  synth::Mix(chest, creak, 0, 0.6f);
  synth::Mix(chest, thump, synth::SamplesFor(0.38f), 1.0f);
  synth::Mix(chest, Ping(1046.5f, 0.3f, 0.12f), synth::SamplesFor(0.42f), 0.5f);
  sounds.push_back({"Sounds/Chest", Finished(chest, kChestPeak)});

  Samples tick = synth::FilteredNoise(noise, synth::SamplesFor(0.04f), 1500, 7000);
  synth::Envelope(tick, 0.0005f, 0.006f);
  synth::Mix(tick, Ping(2093.0f, 0.04f, 0.01f), 0, 0.4f);
  sounds.push_back({"Sounds/Wheel", Finished(tick, kWheelPeak)});

  Samples star(static_cast<size_t>(synth::SamplesFor(0.6f)), 0.0f);
  const float notes[] = {1046.5f, 1318.5f, 1568.0f};  // C, E, G
  for (int n = 0; n < 3; ++n) synth::Mix(star, Ping(notes[n], 0.4f, 0.15f), synth::SamplesFor(0.07f * n), 1.0f);
  sounds.push_back({"Sounds/Star", Finished(star, kStarPeak)});

  // The wheel comes to rest: a heavier clack and a low two-note bell.
  Samples stop(static_cast<size_t>(synth::SamplesFor(0.5f)), 0.0f);
  Samples clack = synth::FilteredNoise(noise, synth::SamplesFor(0.08f), 500, 3000);
  synth::Envelope(clack, 0.001f, 0.02f);
  synth::Mix(stop, clack, 0, 1.0f);
  synth::Mix(stop, Ping(784.0f, 0.4f, 0.14f), synth::SamplesFor(0.03f), 0.7f);
  synth::Mix(stop, Ping(1046.5f, 0.35f, 0.12f), synth::SamplesFor(0.11f), 0.6f);
  sounds.push_back({"Sounds/WheelStop", Finished(stop, kWheelStopPeak)});
  return sounds;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<SoundFile> SynthesiseSounds() {
  std::vector<SoundFile> files;
  for (auto& [path, samples] : All()) files.push_back({path, synth::EncodeWav(samples)});
  return files;
}

std::vector<std::string> StaleSounds(const std::vector<SoundFile>& sounds, const std::string& assetsDir) {
  std::vector<std::string> stale;
  for (const SoundFile& sound : sounds) {
    const std::string file = assetsDir + "/" + sound.resourcePath + ".wav";
    if (ReadAll(file) != sound.wav) stale.push_back(file);
  }
  return stale;
}
