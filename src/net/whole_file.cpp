#include "net/whole_file.h"

#include <fmt/chrono.h>
#include <signal.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "model/json.h"

namespace lantern::net {
namespace {

namespace fs = std::filesystem;

std::string CopyBeside(const std::string& path, pid_t writer) { return fmt::format("{}.{}.new", path, writer); }

// The process that writes a copy has its number in the copy's name: "settings.sav.4242.new".
std::optional<pid_t> WriterOf(const fs::path& copy, const std::string& path) {
  const std::string name = copy.filename().string();
  const std::string head = fs::path(path).filename().string() + ".";
  constexpr std::string_view kTail = ".new";
  if (!name.starts_with(head) || !name.ends_with(kTail) || name.size() <= head.size() + kTail.size()) return {};
  const std::string number = name.substr(head.size(), name.size() - head.size() - kTail.size());
  if (number.size() > 9 || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return {};
  return static_cast<pid_t>(std::stol(number));
}

// Saves are made on one thread, so a copy under the number of this program is left from an earlier one.
bool HasEnded(pid_t process) { return process == getpid() || (kill(process, 0) != 0 && errno == ESRCH); }

// The contents must be on the disk before the rename, or a power cut could leave an empty file under the old name.
std::error_code WriteToDisk(const std::string& path, std::string_view contents) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  const bool written = file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

constexpr std::string_view kKeptInfix = ".damaged-";

std::string KeptName(const std::string& path, int attempt) {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string name = fmt::format("{}{}{:%Y%m%d-%H%M%S}", path, kKeptInfix, now);
  return attempt == 0 ? name : fmt::format("{}-{}", name, attempt + 1);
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
  const std::string beside = CopyBeside(path, getpid());
  std::error_code error;
  fs::create_directories(fs::absolute(path).parent_path(), error);
  if (!error) error = WriteToDisk(beside, contents);
  if (!error) fs::rename(beside, path, error);
  if (!error) return true;

  spdlog::error("Cannot write {}: {}", path, error.message());
  fs::remove(beside, error);
  return false;
}

bool KeepBeside(const std::string& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return !error;
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string kept = KeptName(path, attempt);
    // A second name for the same contents needs no room on the disk; a folder that has no such names gets a copy.
    const bool linked = link(path.c_str(), kept.c_str()) == 0;
    if (!linked && errno == EEXIST) continue;
    if (linked || fs::copy_file(path, kept, fs::copy_options::none, error)) {
      spdlog::warn("{} was not read whole, and is kept as {} before anything writes over it", path, kept);
      return true;
    }
    if (error == std::errc::file_exists) continue;
    spdlog::error("Cannot keep {} as {}: {}", path, kept, error.message());
    fs::remove(kept, error);
    return false;
  }
  spdlog::error("Cannot keep {}: the names for this second are taken", path);
  return false;
}

void RemoveStaleCopies(const std::string& path) {
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::optional<pid_t> writer = WriterOf(entry.path(), path);
    if (writer && HasEnded(*writer)) RemoveFile(entry.path().string());
  }
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) spdlog::error("Cannot delete {}: {}", path, error.message());
}

}  // namespace lantern::net
