#pragma once
// 16-bit mono PCM WAV files, as the audio loader reads them.
#include <cstdint>
#include <vector>

#include "tools/sound_synth/synth.h"

namespace synth {

std::vector<uint8_t> EncodeWav(const Samples& samples);

}  // namespace synth
