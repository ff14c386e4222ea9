#include "game/services/config.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/text/utf8.h"
#include "model/json_forms.h"
#include "model/user_records.h"

namespace lantern::game {
namespace {

using Json = nlohmann::json;

// A configuration is a few dozen keys. The bound keeps an endless stream, such as a device or a pipe, from filling the
// memory before the game can say what is wrong.
constexpr std::size_t kMostBytes = std::size_t{1} << 20;

std::string ReadConfigText(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw DataError(fmt::format("{}: {}", path, std::strerror(errno)));
  std::string text(kMostBytes + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  if (std::ferror(file.get())) throw DataError(fmt::format("{}: {}", path, std::strerror(errno)));
  if (text.size() > kMostBytes) {
    throw DataError(fmt::format("{}: larger than {} MiB, far more than a configuration holds", path, kMostBytes >> 20));
  }
  return text;
}

// Names an unknown key as the file writes it, in quotes and with its escapes, so that one holding a quote, a backslash
// or a line break reads back as it stands there.
void RefuseUnknownKeys(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return;  // The reader says what is wrong with it.
  for (const auto& entry : json.items()) {
    if (std::ranges::count(Config::kFieldNames, entry.key()) == 0) {
      throw DataError(fmt::format("{} has no field {}", Config::kRecordName, Json(entry.key()).dump()));
    }
  }
}

// A number is read into an enumeration as it is, and one outside its members would choose nothing that works.
void RefuseNonMembers(const Config& config) {
  config.ForEachField([](std::string_view name, const auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    if constexpr (NamedEnum<Field>) {
      if (!IsMember(field)) {
        throw DataError(fmt::format("{}: {} is no {}", name, static_cast<int>(field), EnumName(field)));
      }
    }
  });
}

// Where the game connects: four numbers from 0 to 255 with dots between them, as the connection reads an address
// (no host name, no leading zero), and a port that can be connected to.
void RefuseUnreachableServer(const Config& config) {
  in_addr address{};
  if (inet_pton(AF_INET, config.serverIp.c_str(), &address) != 1) {
    throw DataError(fmt::format("serverIp: {} is no IPv4 address such as 127.0.0.1", Json(config.serverIp).dump()));
  }
  if (config.serverPort < 1 || config.serverPort > 65535) {
    throw DataError(fmt::format("serverPort: {} is no port from 1 to 65535", config.serverPort));
  }
}

// One line that shows what it holds: a character that would break the line, start a terminal's escape sequence, turn
// the line around or show nothing at all (so that "k" and "k" with a mark of no width behind it differ) is written as
// its code, as is each byte of broken UTF-8.
std::string Printable(std::string_view text) {
  std::string printed;
  while (!text.empty()) {
    std::string_view rest = text;
    const char32_t character = engine::TakeCharacter(rest);
    const std::string_view bytes = text.substr(0, text.size() - rest.size());
    text = rest;
    if (character == engine::kReplacementCharacter && bytes != "\uFFFD") {
      printed += fmt::format("\\x{:02x}", static_cast<unsigned char>(bytes.front()));
    } else if (character == '\n') {
      printed += "\\n";
    } else if (character == '\r') {
      printed += "\\r";
    } else if (character == '\t') {
      printed += "\\t";
    } else if (character != U' ' && ShowsNothingInAName(character)) {
      printed += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(character));
    } else {
      printed += bytes;
    }
  }
  return printed;
}

// What is wrong, after the name of the file.
Config ReadConfig(const std::string& path, Config base) {
  const std::string text = ReadConfigText(path);
  try {
    RefuseUnknownKeys(text);
    Config config = detail::JsonReader::Parse(text, detail::JsonReader::UnknownKeys::Skip, std::move(base));
    RefuseNonMembers(config);
    RefuseUnreachableServer(config);
    return config;
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace

Config LoadConfig(const std::string& path, Config base) {
  try {
    return ReadConfig(path, std::move(base));
  } catch (const DataError& error) {
    // All but the wording comes from the file or the command line.
    throw DataError(Printable(error.what()));
  }
}

}  // namespace lantern::game
