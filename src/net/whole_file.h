#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lantern::net {

// An empty path names the file of a save folder that there is not, as for a user without a home: it is never there,
// nothing of it is kept or deleted, and writing it fails, making nothing at the root or in the working folder.

// A save holds a few kilobytes. A file larger than this is damaged, whatever it holds.
inline constexpr std::size_t kMostSaveBytes = std::size_t{1} << 20;

// Nothing when the file is missing or cannot be read, and also when it is larger than a save may be or is not a regular
// file (a pipe or a device, which is never waited on or read): those two are logged.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes beside the file and then renames, so that a crash or a full disk leaves the old contents. Creates the folder
// when it is missing. A failure is logged; so is a pipe or a link under the name of the copy beside, which is left as
// it is, and the save fails.
bool ReplaceWholeFile(const std::string& path, std::string_view contents);

// Gives the file a second name beside it, "settings.sav.damaged-20240131-235959" (in UTC), never one that is taken,
// and logs it; the name is on the disk before this returns. Where the file system has no second names, a copy is made
// and synced, of a symbolic link the link itself; a file larger than a save may be is not copied, which is a failure.
// True when that is done, or there is no file, or only a pipe or a device that holds nothing to keep.
bool KeepBeside(const std::string& path);

// Deletes what saves of the file that were cut short have left beside it, whichever program made them; a save that is
// being made is left alone, and so is anything under such a name that is not a regular file.
void RemoveStaleCopies(const std::string& path);

// A missing file is no failure; any other is logged.
void RemoveFile(const std::string& path);

}  // namespace lantern::net
