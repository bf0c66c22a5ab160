#pragma once
// A sound asset: decoded samples of a WAV or OGG file, shared by every source that plays it.
//
//   auto clip = AudioClip::Load("Sounds/clipper");   // assets/Sounds/clipper.wav, else .ogg
//   if (!clip) Log::Error(clip.error());              // the message names the file
//
// Loaded clips are cached by resource path until the audio system is reset. Decoding needs the
// mixer, which the audio system opens on first use (on a silent driver when there is no device),
// so a clip always knows its length even when nothing can be heard.
#include <memory>
#include <string>

#include "engine/base/result.h"

namespace engine {

class AudioClip {
 public:
  // --- loading
  // A resource path with or without extension; without one, ".wav" is tried before ".ogg".
  static Result<std::shared_ptr<AudioClip>> Load(const std::string& resourcePath);
  // A clip of silence with a given length and no samples: for generated sounds and tests.
  static std::shared_ptr<AudioClip> Silent(std::string name, float lengthSeconds);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // --- description
  const std::string& name() const { return name_; }  // the resource path it was loaded from
  float length() const { return length_; }           // seconds
  bool hasSamples() const { return native_ != nullptr; }

  // Drops every cached clip (clips still held elsewhere live on).
  static void ClearCache();

  // --- for the audio system: the decoded samples, opaque outside engine/audio (null when silent)
  struct Native;
  struct NativeDeleter {
    void operator()(Native* native) const;
  };
  using NativePtr = std::unique_ptr<Native, NativeDeleter>;
  Native* native() const { return native_.get(); }

 private:
  AudioClip(std::string name, float lengthSeconds, NativePtr native);

  std::string name_;
  float length_ = 0.0f;
  NativePtr native_;
};

}  // namespace engine
