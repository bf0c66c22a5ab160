#pragma once
// Where the program keeps saves, logs and analytics: $XDG_DATA_HOME/barber, else
// ~/.local/share/barber, else ./barber-data. The folder is created when missing.
#include <string>

#include "engine/base/result.h"

namespace engine {

std::string DefaultDataFolder(const std::string& appName);
// Creates the folder (and its parents); the error names it.
Status EnsureFolder(const std::string& path);

}  // namespace engine
