/*
 * Creates a temporary directory and makes it the services' data folder for the life of the object,
 * with helpers to read and write files in it.
 */
#include "tests/engine/services/services_test_support.h"

#include <fstream>
#include <random>

#include "engine/services/services.h"

namespace services_test {

DataFolder::DataFolder() {
  std::random_device device;
  // The random number keeps runs at the same time out of each other's folder.
  path_ = std::filesystem::temp_directory_path() / ("barber_services_" + std::to_string(device()));
  std::filesystem::create_directories(path_);
  engine::Services::SetDataFolder(path_.string());
}

DataFolder::~DataFolder() {
  // Withdrawn first, so that the services no longer point at a folder being deleted.
  engine::Services::SetDataFolder("");
  std::error_code error;
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, error);
}

std::vector<std::string> DataFolder::ReadLines(const std::string& fileName) const {
  std::vector<std::string> lines;
  // A file that cannot be opened gives an empty list.
  std::ifstream in(path_ / fileName);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void DataFolder::Write(const std::string& fileName, const std::string& text) const {
  // The unnamed stream closes at the end of the statement, so the text is in the file before
  // anyone reads it.
  std::ofstream(path_ / fileName, std::ios::binary) << text;
}

}  // namespace services_test
