#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern::net {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes beside the file and then renames, so that a crash or a full disk leaves the old contents. Creates the folder
// when it is missing. A failure is logged.
bool ReplaceWholeFile(const std::string& path, std::string_view contents);

// Gives the file a second name beside it, "settings.sav.damaged-20240131-235959", never one that is taken, and logs it.
// True when that is done or there is no file.
bool KeepBeside(const std::string& path);

// Deletes what saves of the file that were cut short have left beside it, whichever program made them; a save that is
// being made is left alone.
void RemoveStaleCopies(const std::string& path);

// A missing file is no failure; any other is logged.
void RemoveFile(const std::string& path);

}  // namespace lantern::net
