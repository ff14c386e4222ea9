/*
 * Finds files in the source and build folders, reads and writes them whole as bytes, and gives a
 * test a temporary folder of its own.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lantern::test {

namespace fs = std::filesystem;

fs::path SourcePath(std::string_view relative) { return fs::path(LANTERN_SOURCE_DIR) / relative; }

fs::path BuildPath(std::string_view relative) { return fs::path(LANTERN_BINARY_DIR) / relative; }

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // An empty file sets the stream's fail bit here, but the result is still the right empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "lantern-XXXXXX").string();
  // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only after this call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code `remove_all` reports failure instead of throwing, which in a destructor
  // would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace lantern::test
