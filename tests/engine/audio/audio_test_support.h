#pragma once
// Sound files made on the spot: a folder of generated WAV files installed as the resources root.
#include <cstdint>
#include <filesystem>
#include <string>

namespace audio_test {

class SoundFolder {
 public:
  SoundFolder();
  ~SoundFolder();
  const std::filesystem::path& path() const { return path_; }
  // Writes <root>/<name>.wav: 16-bit mono PCM at 22050 Hz, a quiet tone of `seconds`.
  void WriteWav(const std::string& name, float seconds);
  void WriteBytes(const std::string& fileName, const std::string& bytes);

 private:
  std::filesystem::path path_;
};

}  // namespace audio_test
