#include "net/whole_file.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "model/json.h"

namespace lantern::net {
namespace {

namespace fs = std::filesystem;

// The contents must be on the disk before the rename, or a power cut could leave an empty file under the old name.
std::error_code WriteToDisk(const std::string& path, std::string_view contents) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  const bool written = file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  try {
    return ReadFile(path);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

bool ReplaceWholeFile(const std::string& path, std::string_view contents) {
  // Two copies of the game may save at the same moment.
  const std::string beside = fmt::format("{}.{}.new", path, getpid());
  std::error_code error;
  fs::create_directories(fs::absolute(path).parent_path(), error);
  if (!error) error = WriteToDisk(beside, contents);
  if (!error) fs::rename(beside, path, error);
  if (!error) return true;

  spdlog::error("Cannot write {}: {}", path, error.message());
  fs::remove(beside, error);
  return false;
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) spdlog::error("Cannot delete {}: {}", path, error.message());
}

}  // namespace lantern::net
