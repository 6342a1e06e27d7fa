#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include "core/FilePaths.h"

namespace varmex::test {

// A fresh folder for one test where a Windows user keeps their files: Cyrillic letters and spaces at every level,
// as in C:\Users\Иван\Documents\Профили. Removed with the object.
class TestFolder {
 public:
  explicit TestFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / pathOf("Иван Петров") / "Documents" / pathOf("Профили") /
              pathOf(name)) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder, and a file in it, as the program's UTF-8 text.
  std::string text() const { return textOf(path_); }
  std::string file(const std::string& name) const { return pathIn(text(), name); }

 private:
  std::filesystem::path path_;
};

}  // namespace varmex::test
