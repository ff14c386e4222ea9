#include <algorithm>
#include <cctype>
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
namespace {

// The text with U+FFFD in place of each byte sequence that is not UTF-8 (one for each longest start of a character
// that breaks off), and of each control character in a text, where JSON wants it escaped.
std::string MendText(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::string mended;
  mended.reserve(text.size());
  bool inText = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      if (inText && lead < 0x20) {
        mended += kReplacement;
      } else {
        mended += static_cast<char>(lead);
      }
      if (lead == '"' && !escaped) inText = !inText;
      escaped = inText && lead == '\\' && !escaped;
      ++i;
      continue;
    }
    escaped = false;
    // The length of the character, and the range of its second byte, which rules out long forms, surrogates and
    // what lies past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    std::size_t sound = length == 0 ? 0 : 1;
    while (sound < length && i + sound < text.size()) {
      const unsigned char next = byte(i + sound);
      if (next < (sound == 1 ? low : 0x80) || next > (sound == 1 ? high : 0xBF)) break;
      ++sound;
    }
    if (length > 0 && sound == length) {
      mended += text.substr(i, length);
      i += length;
    } else {
      mended += kReplacement;
      i += std::max<std::size_t>(sound, 1);
    }
  }
  return mended;
}

// Builds what a damaged text holds up to its first fault: each list or object that is open there keeps the values
// completed in it, and the value that was being read is lost.
class PartialReader final : public nlohmann::json_sax<JsonReader::Json> {
 public:
  using Json = JsonReader::Json;

  explicit PartialReader(std::string_view text) : text_(text) {}

  Json Take() { return std::move(root_); }
  const std::string& Fault() const { return fault_; }

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return PutNumber(value); }
  bool number_unsigned(number_unsigned_t value) override { return PutNumber(value); }
  bool number_float(number_float_t value, const string_t&) override { return PutNumber(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
    fault_ = error.what();
    if (lastNumber_ && BrokenIntoNumber(position)) {
      if (open_.empty()) {
        root_ = Json();
      } else if (open_.back()->is_array()) {
        open_.back()->erase(open_.back()->size() - 1);
      } else {
        open_.back()->erase(key_);
      }
    }
    return false;
  }

 private:
  // Each container is put in its place as it opens, so that what it holds so far stays when the text breaks off.
  // Nothing is added to a container while one inside it is open, so the pointers to the open ones hold.
  Json* Place(Json value) {
    lastNumber_ = false;
    if (open_.empty()) return &(root_ = std::move(value));
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    return &(parent[key_] = std::move(value));
  }

  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }

  bool PutNumber(Json value) {
    Place(std::move(value));
    lastNumber_ = true;
    return true;
  }

  bool Open(Json container) {
    open_.push_back(Place(std::move(container)));
    return true;
  }

  bool Close() {
    lastNumber_ = false;
    open_.pop_back();
    return true;
  }

  // Whether the text broke off inside the number read last, or garbage came straight after it, rather than a separator
  // ending it: either way it may have lost digits, as in `12#4` or `12` cut from `1234`. Back from where the parser
  // stopped, the nearest separator is then the one in front of that number.
  bool BrokenIntoNumber(std::size_t position) const {
    constexpr std::string_view kSeparators = ",:[]{}\"";
    std::size_t start = std::min(position, text_.size());
    while (start > 0 && kSeparators.find(text_[start - 1]) == std::string_view::npos) --start;
    if (start == 0 || std::string_view(",:[").find(text_[start - 1]) == std::string_view::npos) return false;
    const std::size_t first = text_.find_first_not_of(" \t\n\r", start);
    return first < std::min(position, text_.size()) &&
           (text_[first] == '-' || std::isdigit(static_cast<unsigned char>(text_[first])));
  }

  std::string_view text_;
  Json root_;
  std::vector<Json*> open_;
  std::string key_;
  bool lastNumber_ = false;
  std::string fault_;
};

}  // namespace

JsonReader::Json JsonReader::ParseText(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw DataError(error.what());
  }
}

JsonReader::Json JsonReader::SalvageText(std::string_view text, std::vector<std::string>& faults) {
  // The parser would take a zero byte for the end of the text, and pass over what follows it.
  if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
    faults.push_back(fmt::format("a zero byte at byte {}", zero));
  } else {
    try {
      return Json::parse(text);
    } catch (const Json::exception& error) {
      faults.emplace_back(error.what());
    }
  }
  const std::string mended = MendText(text);
  PartialReader reader(mended);
  Json::sax_parse(mended, &reader);
  Json json = reader.Take();
  if (!json.is_object()) throw DataError(faults.back());
  if (!reader.Fault().empty() && reader.Fault() != faults.back()) faults.push_back(reader.Fault());
  return json;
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

template UserData SalvageJson(std::string_view, UserData, const UserData&, std::vector<std::string>&);
template UserSettings SalvageJson(std::string_view, UserSettings, const UserSettings&, std::vector<std::string>&);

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
