#pragma once
// A temporary data folder, installed as the services' data folder while it lives.
#include <filesystem>
#include <string>
#include <vector>

namespace services_test {

class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  const std::filesystem::path& path() const { return path_; }
  std::vector<std::string> ReadLines(const std::string& fileName) const;
  void Write(const std::string& fileName, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace services_test
