#pragma once
// Where session recordings live in the data folder:
//   <data>/recordings/session.rec            the session running now (or the last one)
//   <data>/recordings/session.<n>.rec        the n-th session before it, n from 1 to kept - 1
//   <data>/fault-<UTC time>.rec              a session that failed, kept beside the log
#include <chrono>
#include <string>

#include "engine/base/result.h"

namespace engine::SessionFiles {

inline constexpr int kSessionsKept = 5;
inline constexpr const char* kFolder = "recordings";

// Moves each older recording one place down, dropping the oldest of `kept`, and returns the path
// for this session's recording; creates the folder. The fault names the file or folder.
Result<std::string> Rotate(const std::string& dataFolder, int kept = kSessionsKept);
// A path beside the log, named after `utc`, that does not exist yet.
std::string FaultPath(const std::string& dataFolder, std::chrono::system_clock::time_point utc);
// Copies a recording to `keepPath`; the fault names both.
Status Keep(const std::string& recording, const std::string& keepPath);

}  // namespace engine::SessionFiles
