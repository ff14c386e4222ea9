#include "game/services/config.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "model/json_forms.h"

namespace lantern::game {
namespace {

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

}  // namespace

Config LoadConfig(const std::string& path, Config base) {
  const std::string text = ReadConfigText(path);
  try {
    Config config = detail::JsonReader::Parse(text, detail::JsonReader::UnknownKeys::Refuse, std::move(base));
    RefuseNonMembers(config);
    return config;
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace lantern::game
