#pragma once
// Private to engine/audio: decodes a sound file with the mixer (SDL types stay in the .cpp).
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/result.h"

namespace engine::audio_detail {

struct DecodedClip {
  AudioClip::NativePtr native;
  float lengthSeconds = 0.0f;
};

// The message names the file and what is wrong with it.
Result<DecodedClip> DecodeFile(const std::string& filePath);

}  // namespace engine::audio_detail
