#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lantern::test {

// A path in the repository, such as "assets/data/ItemData.json".
std::filesystem::path SourcePath(std::string_view relative);
// A path in the build folder, such as "bin/standin-server" or "assets".
std::filesystem::path BuildPath(std::string_view relative);

// Throws when the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
// Creates the file's folder when it is missing.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// A fresh folder that is removed, with all in it, when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace lantern::test
