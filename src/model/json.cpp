#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "model/json_forms.h"
#include "model/media_records.h"
#include "model/story_records.h"
#include "model/user_records.h"

namespace lantern {
namespace detail {

JsonReader::Json JsonReader::ParseText(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw DataError(error.what());
  }
}

void JsonReader::Expect(bool holds, std::string_view what) {
  if (!holds) throw DataError(fmt::format("expected {}", what));
}

void JsonReader::Read(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false");
  value = json.get<bool>();
}

void JsonReader::Read(const Json& json, int& value) {
  Expect(json.is_number(), "a number");
  const auto number = json.get<double>();
  using Limits = std::numeric_limits<int>;
  Expect(number == std::trunc(number) && number >= Limits::min() && number <= Limits::max(), "a 32-bit integer");
  value = static_cast<int>(number);
}

void JsonReader::Read(const Json& json, float& value) {
  Expect(json.is_number(), "a number");
  value = json.get<float>();
}

void JsonReader::Read(const Json& json, std::string& value) {
  Expect(json.is_string(), "a text");
  value = json.get<std::string>();
}

std::string JsonWriter::Dump(const Json& json) const {
  // Names come from strangers and need not be sound UTF-8.
  return json.dump(style_ == JsonStyle::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// By way of its shortest decimal form, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
JsonWriter::Json JsonWriter::Write(float value) {
  return std::isfinite(value) ? Json::parse(fmt::format("{}", value)) : Json();
}

}  // namespace detail

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(fmt::format("{}: {}", path, std::strerror(errno)));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

template ItemDetails FromJson(std::string_view);
template std::vector<ItemDetails> FromJson(std::string_view);
template TeamData FromJson(std::string_view);
template DialogData_SO FromJson(std::string_view);
template UserData FromJson(std::string_view);
template std::vector<UserData> FromJson(std::string_view);
template UserSettings FromJson(std::string_view);

template UserData SalvageJson(std::string_view, UserData, std::vector<std::string>&);
template UserSettings SalvageJson(std::string_view, UserSettings, std::vector<std::string>&);

template std::string ToJson(const ItemDetails&, JsonStyle);
template std::string ToJson(const TeamData&, JsonStyle);
template std::string ToJson(const UserData&, JsonStyle);
template std::string ToJson(const std::vector<UserData>&, JsonStyle);
template std::string ToJson(const UserSettings&, JsonStyle);

template std::vector<ItemDetails> LoadJsonFile(const std::string&, std::vector<ItemDetails>);
template TeamData_SO LoadJsonFile(const std::string&, TeamData_SO);
template DialogData_SO LoadJsonFile(const std::string&, DialogData_SO);
template CharacterStoryData_SO LoadJsonFile(const std::string&, CharacterStoryData_SO);
template EventData_SO LoadJsonFile(const std::string&, EventData_SO);
template LocalizationData_SO LoadJsonFile(const std::string&, LocalizationData_SO);
template SoundDetailsList_SO LoadJsonFile(const std::string&, SoundDetailsList_SO);
template SceneSoundList_SO LoadJsonFile(const std::string&, SceneSoundList_SO);

}  // namespace lantern
