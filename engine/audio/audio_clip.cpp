#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/audio/audio_decoder.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr const char* kExtensions[] = {".wav", ".ogg"};

// Never destroyed, like the audio system's state: freeing chunks at exit would race its teardown.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static auto* cache = new std::map<std::string, std::shared_ptr<AudioClip>>;
  return *cache;
}

bool HasExtension(const std::string& path) { return std::filesystem::path(path).has_extension(); }

// The file a resource path names: the path itself when it has an extension, else the first
// candidate that exists. Empty when none does; `tried` lists what was looked for.
std::string FindFile(const std::string& resourcePath, std::string& tried) {
  if (HasExtension(resourcePath)) {
    std::string file = Resources::FilePath(resourcePath, "");
    tried = file;
    return std::filesystem::exists(file) ? file : "";
  }
  for (const char* extension : kExtensions) {
    std::string file = Resources::FilePath(resourcePath, extension);
    tried += (tried.empty() ? "" : " or ") + file;
    if (std::filesystem::exists(file)) return file;
  }
  return "";
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, NativePtr native)
    : name_(std::move(name)), length_(lengthSeconds), native_(std::move(native)) {}

AudioClip::~AudioClip() = default;

Result<std::shared_ptr<AudioClip>> AudioClip::Load(const std::string& resourcePath) {
  using R = Result<std::shared_ptr<AudioClip>>;
  if (auto it = Cache().find(resourcePath); it != Cache().end()) return it->second;

  std::string tried;
  std::string file = FindFile(resourcePath, tried);
  if (file.empty()) return R::Fail("audio clip \"" + resourcePath + "\": no such file: " + tried);

  auto decoded = audio_detail::DecodeFile(file);
  if (!decoded) return R::Fail(decoded.error());
  std::shared_ptr<AudioClip> clip(new AudioClip(resourcePath, decoded->lengthSeconds, std::move(decoded->native)));
  Cache()[resourcePath] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::max(0.0f, lengthSeconds), nullptr));
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
