#include "net/whole_file.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <utility>

#include "model/json.h"

namespace lantern::net {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCopyTail = ".new";
constexpr std::string_view kKeptInfix = ".damaged-";

std::string CopyBeside(const std::string& path) { return fmt::format("{}.{}{}", path, getpid(), kCopyTail); }

// A copy is named after the process that writes it: "settings.sav.4242.new".
bool IsCopyOf(const fs::path& copy, const std::string& path) {
  const std::string name = copy.filename().string();
  const std::string head = fs::path(path).filename().string() + ".";
  if (!name.starts_with(head) || !name.ends_with(kCopyTail) || name.size() <= head.size() + kCopyTail.size()) {
    return false;
  }
  const std::string_view number =
      std::string_view(name).substr(head.size(), name.size() - head.size() - kCopyTail.size());
  return number.size() <= 9 && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// Closes the file when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&&) = delete;

  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Whether the name still leads to the open file: a start that cleared the copy away may have come in between.
bool StillNamed(const Descriptor& file, const std::string& path) {
  struct stat opened = {};
  struct stat named = {};
  return fstat(file.get(), &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// A copy is locked for as long as it is written, so that a start knows it from one that a save cut short has left. The
// lock goes with the process, however it ends.
Descriptor OpenLockedCopy(const std::string& beside) {
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Descriptor file(open(beside.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!file || flock(file.get(), LOCK_EX) != 0) return Descriptor(-1);
    if (StillNamed(file, beside)) return file;
  }
  errno = EAGAIN;
  return Descriptor(-1);
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::error_code LastError() { return {errno ? errno : EIO, std::generic_category()}; }

// The contents must be on the disk before the rename, or a power cut could leave an empty file under the old name.
std::error_code WriteAndRename(const std::string& beside, const std::string& path, std::string_view contents) {
  const Descriptor file = OpenLockedCopy(beside);
  if (!file || ftruncate(file.get(), 0) != 0 || !WriteAll(file.get(), contents) || fsync(file.get()) != 0) {
    return LastError();
  }
  std::error_code error;
  fs::rename(beside, path, error);
  return error;
}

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
  const std::string beside = CopyBeside(path);
  std::error_code error;
  fs::create_directories(fs::absolute(path).parent_path(), error);
  if (!error) error = WriteAndRename(beside, path, contents);
  if (!error) return true;

  spdlog::error("Cannot write {}: {}", path, error.message());
  fs::remove(beside, error);
  return false;
}

bool KeepBeside(const std::string& path) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    if (error) spdlog::error("Cannot keep {}: {}", path, error.message());
    return !error;
  }
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string kept = KeptName(path, attempt);
    // A second name for the same contents needs no room on the disk; a file system without such names gets a copy.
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
    if (!IsCopyOf(entry.path(), path)) continue;
    const std::string copy = entry.path().string();
    // A copy that some running game is writing is locked; the lock is held until the deletion is done, and the
    // deletion is of the file that was locked, not of one that has taken its name since.
    const Descriptor file(open(copy.c_str(), O_RDONLY | O_CLOEXEC));
    if (file && flock(file.get(), LOCK_EX | LOCK_NB) == 0 && StillNamed(file, copy)) RemoveFile(copy);
  }
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) spdlog::error("Cannot delete {}: {}", path, error.message());
}

}  // namespace lantern::net
