/*
 * Gives audio tests real sound files to load. Constructing the folder makes a randomly named
 * temporary directory and sets it as the resources root; WriteWav assembles a header and samples
 * in a string and passes it to WriteBytes; destruction deletes the directory.
 */
#include "tests/engine/audio/audio_test_support.h"

#include <cmath>
#include <fstream>
#include <random>
#include <vector>

#include "engine/resources/resources.h"

namespace audio_test {
namespace {

constexpr uint32_t kRate = 22050;
constexpr uint16_t kBits = 16;

// RIFF numbers go least significant byte first: 22050 (0x5622) is written as 22 56 00 00.
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

}  // namespace

SoundFolder::SoundFolder() {
  std::random_device device;
  path_ = std::filesystem::temp_directory_path() / ("barber_audio_" + std::to_string(device()));
  std::filesystem::create_directories(path_);
  engine::Resources::SetRoot(path_.string());
}

SoundFolder::~SoundFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

void SoundFolder::WriteWav(const std::string& name, float seconds) {
  const uint32_t samples = static_cast<uint32_t>(seconds * kRate);
  const uint32_t dataBytes = samples * kBits / 8;
  std::string wav = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for
  // the data header make 36.
  Put32(wav, 36 + dataBytes);
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, kRate);
  Put32(wav, kRate * kBits / 8);
  Put16(wav, kBits / 8);
  Put16(wav, kBits);
  wav += "data";
  Put32(wav, dataBytes);
  for (uint32_t i = 0; i < samples; ++i) {
    // Through int16_t first, because converting a negative double straight to unsigned is
    // undefined.
    Put16(wav, static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.05))));
  }
  WriteBytes(name + ".wav", wav);
}

void SoundFolder::WriteBytes(const std::string& fileName, const std::string& bytes) {
  auto file = path_ / fileName;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace audio_test
