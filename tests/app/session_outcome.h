#pragma once
// What a run of the program leaves that a replay must reproduce: the saved record, the analytics
// lines (the analytics file) and the last frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/store/store.h"
#include "tests/app/program_run.h"

namespace app_tests {

struct SessionOutcome {
  std::string record;        // the player's record as saved
  std::string recordBackup;  // and its last good copy
  std::vector<std::string> analytics;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

inline SessionOutcome ReadOutcome(const std::filesystem::path& data, const std::filesystem::path& screenshot) {
  SessionOutcome o;
  auto store = engine::OpenSqliteStore((data / "store.sqlite").string());
  EXPECT_TRUE(store) << store.error();
  if (store) {
    o.record = store.value()->GetString("PlayerData");
    o.recordBackup = store.value()->GetString("PlayerData.lastGood");
  }
  std::istringstream lines(ReadFile(data / "analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) o.analytics.push_back(line);
  auto picture = engine::Texture2D::LoadPNG(screenshot.string());
  EXPECT_TRUE(picture) << picture.error();
  if (picture) {
    o.width = picture.value()->width();
    o.height = picture.value()->height();
    o.pixels = picture.value()->rawData();
  }
  return o;
}

// 64-bit FNV-1a of the picture's size and pixels.
inline uint64_t PictureChecksum(const SessionOutcome& o) {
  uint64_t hash = 0xcbf29ce484222325ull;
  auto add = [&](uint8_t byte) { hash = (hash ^ byte) * 0x100000001b3ull; };
  for (int v : {o.width, o.height})
    for (int i = 0; i < 4; ++i) add(static_cast<uint8_t>(v >> (8 * i)));
  for (uint8_t byte : o.pixels) add(byte);
  return hash;
}

// How many pixels of two pictures of one size differ.
inline size_t DifferingPixels(const SessionOutcome& a, const SessionOutcome& b) {
  if (a.pixels.size() != b.pixels.size()) return static_cast<size_t>(-1);
  const size_t bytesPerPixel = a.width * a.height > 0 ? a.pixels.size() / static_cast<size_t>(a.width * a.height) : 1;
  size_t differing = 0;
  for (size_t at = 0; at < a.pixels.size(); at += bytesPerPixel)
    differing += !std::equal(a.pixels.begin() + at, a.pixels.begin() + at + bytesPerPixel, b.pixels.begin() + at);
  return differing;
}

}  // namespace app_tests
