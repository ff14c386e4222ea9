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
#include <ctime>
#include <filesystem>
#include <utility>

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

// The faults of a file that the system has no number for.
enum class FileFault { NotRegular = 1, TooLarge };

class FileFaults : public std::error_category {
 public:
  const char* name() const noexcept override { return "save file"; }
  std::string message(int fault) const override {
    return static_cast<FileFault>(fault) == FileFault::NotRegular
               ? "not a regular file"
               : fmt::format("larger than {} MiB, far more than a save holds", kMostSaveBytes >> 20);
  }
};

std::error_code Fault(FileFault fault) {
  static const FileFaults faults;
  return {static_cast<int>(fault), faults};
}

std::error_code LastError() { return {errno ? errno : EIO, std::generic_category()}; }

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

// Gives the file only when it is a regular one: a pipe or a device under a save's name holds no save, and waiting on it
// or reading it could hold the game for ever. Opening never waits, and never makes a device the game's terminal.
Descriptor OpenRegular(const std::string& path, int flags, std::error_code& error) {
  Descriptor file(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
  struct stat status = {};
  if (!file) {
    // A pipe that nobody reads, or a link where none may be followed.
    error = errno == ENXIO || errno == ELOOP ? Fault(FileFault::NotRegular) : LastError();
  } else if (fstat(file.get(), &status) != 0) {
    error = LastError();
  } else if (!S_ISREG(status.st_mode)) {
    error = Fault(FileFault::NotRegular);
  } else {
    error.clear();
    return file;
  }
  return Descriptor(-1);
}

// The whole file, when it is no larger than a save may be.
std::error_code ReadBounded(const Descriptor& file, std::string& text) {
  text.assign(kMostSaveBytes + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const ssize_t got = read(file.get(), text.data() + size, text.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LastError();
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  if (size > kMostSaveBytes) return Fault(FileFault::TooLarge);
  text.resize(size);
  return {};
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

// A new name, or a file written under one, lasts a power cut only once its folder is on the disk too.
std::error_code SyncFolder(const std::string& path) {
  const Descriptor folder(open(fs::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder && fsync(folder.get()) == 0 ? std::error_code() : LastError();
}

// Whether the name still leads to the open file: a start that cleared the copy away may have come in between.
bool StillNamed(const Descriptor& file, const std::string& path) {
  struct stat opened = {};
  struct stat named = {};
  return fstat(file.get(), &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// A copy is locked for as long as it is written, so that a start knows it from one that a save cut short has left. The
// lock goes with the process, however it ends.
Descriptor OpenLockedCopy(const std::string& beside, std::error_code& error) {
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Descriptor file = OpenRegular(beside, O_WRONLY | O_CREAT | O_NOFOLLOW, error);
    if (!file) return file;
    if (flock(file.get(), LOCK_EX) != 0) {
      error = LastError();
      return Descriptor(-1);
    }
    if (StillNamed(file, beside)) return file;
  }
  error = std::make_error_code(std::errc::resource_unavailable_try_again);
  return Descriptor(-1);
}

// The contents must be on the disk before the rename, or a power cut could leave an empty file under the old name.
std::error_code WriteAndRename(const std::string& beside, const std::string& path, std::string_view contents) {
  std::error_code error;
  const Descriptor file = OpenLockedCopy(beside, error);
  if (!file) return error;
  if (ftruncate(file.get(), 0) != 0 || !WriteAll(file.get(), contents) || fsync(file.get()) != 0) return LastError();
  fs::rename(beside, path, error);
  return error;
}

// In UTC, so that the names sort as the copies were made wherever the player travels.
std::string KeptName(const std::string& path, int attempt) {
  const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  const std::string name = fmt::format("{}{}{:%Y%m%d-%H%M%S}", path, kKeptInfix, now);
  return attempt == 0 ? name : fmt::format("{}-{}", name, attempt + 1);
}

// A file of its own under the kept name, on the disk before the original can be written over. Never more than a save
// may hold is read.
std::error_code CopyRegular(const std::string& path, const std::string& kept, mode_t mode) {
  std::error_code error;
  const Descriptor from = OpenRegular(path, O_RDONLY | O_NOFOLLOW, error);
  std::string contents;
  if (from) error = ReadBounded(from, contents);
  if (error) return error;
  const Descriptor to(open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 07777));
  if (!to) return LastError();
  if (WriteAll(to.get(), contents) && fsync(to.get()) == 0) return {};
  error = LastError();
  std::error_code ignored;  // The copy failed all the same, and its error is the one to tell.
  fs::remove(kept, ignored);
  return error;
}

// A second name for the same file needs no room on the disk; a file system without such names gets a copy, and of a
// symbolic link the link itself, never what it leads to.
std::error_code Keep(const std::string& path, const std::string& kept, const struct stat& status) {
  if (link(path.c_str(), kept.c_str()) == 0) return {};
  if (errno == EEXIST) return LastError();
  std::error_code error;
  if (S_ISLNK(status.st_mode)) {
    fs::copy_symlink(path, kept, error);
    return error;
  }
  return CopyRegular(path, kept, status.st_mode);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code error;
  const Descriptor file = OpenRegular(path, O_RDONLY, error);
  std::string text;
  if (file) error = ReadBounded(file, text);
  if (!error) return text;
  if (error.category() != std::generic_category()) spdlog::warn("{}: {}", path, error.message());
  return std::nullopt;
}

bool ReplaceWholeFile(const std::string& path, std::string_view contents) {
  if (path.empty()) {
    spdlog::error("Cannot write a save: there is no folder for saved games without a home");
    return false;
  }
  // Two copies of the game may save at the same moment.
  const std::string beside = CopyBeside(path);
  std::error_code error;
  fs::create_directories(fs::absolute(path).parent_path(), error);
  if (!error) error = WriteAndRename(beside, path, contents);
  if (!error) return true;

  spdlog::error("Cannot write {}: {}", path, error.message());
  // Only what this save made goes: a pipe or a link in the way is not this game's to delete.
  if (error != Fault(FileFault::NotRegular)) fs::remove(beside, error);
  return false;
}

bool KeepBeside(const std::string& path) {
  struct stat status = {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return true;
    spdlog::error("Cannot keep {}: {}", path, LastError().message());
    return false;
  }
  if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
    spdlog::warn("{} is not a regular file and holds no save: nothing of it is kept", path);
    return true;
  }
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string kept = KeptName(path, attempt);
    std::error_code error = Keep(path, kept, status);
    if (error == std::errc::file_exists) continue;
    if (!error) error = SyncFolder(path);
    if (!error) {
      spdlog::warn("{} was not read whole, and is kept as {} before anything writes over it", path, kept);
      return true;
    }
    spdlog::error("Cannot keep {} as {}: {}", path, kept, error.message());
    return false;
  }
  spdlog::error("Cannot keep {}: the names for this second are taken", path);
  return false;
}

void RemoveStaleCopies(const std::string& path) {
  if (path.empty()) return;
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // A save leaves nothing but a regular file, and nothing else is opened.
    if (!IsCopyOf(entry.path(), path) || entry.symlink_status(error).type() != fs::file_type::regular) continue;
    const std::string copy = entry.path().string();
    // A copy that some running game is writing is locked; the lock is held until the deletion is done, and the
    // deletion is of the file that was locked, not of one that has taken its name since.
    const Descriptor file = OpenRegular(copy, O_RDONLY | O_NOFOLLOW, error);
    if (file && flock(file.get(), LOCK_EX | LOCK_NB) == 0 && StillNamed(file, copy)) RemoveFile(copy);
  }
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) spdlog::error("Cannot delete {}: {}", path, error.message());
}

}  // namespace lantern::net
