#pragma once

// The definitions behind json.h. Slow to compile: include it from source files only.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <vector>

#include "model/fields.h"
#include "model/json.h"

namespace lantern {
namespace detail {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

// Reads a JSON value into a field of any type that the records use.
class JsonReader {
 public:
  using Json = nlohmann::json;

  enum class UnknownKeys { Skip, Refuse };

  template <class T>
  static T Parse(std::string_view text, UnknownKeys unknownKeys, T value = {}) {
    JsonReader(unknownKeys).Read(ParseText(text), value);
    return value;
  }

  template <Record T>
  static T Salvage(std::string_view text, T record, const T& blanks, std::vector<std::string>& faults) {
    const Json json = SalvageText(text, faults);
    Expect(json.is_object(), "an object");
    const JsonReader reader(UnknownKeys::Skip);
    record.ForEachField([&](std::string_view name, auto& field) {
      const auto entry = json.find(name);
      if (entry == json.end()) return;
      // A fault deep in a list may come after some of it has been read.
      auto value = field;
      try {
        if constexpr (kIsList<decltype(value)>) {
          if (entry->is_null()) return;
          reader.ReadEntries(name, *entry, value, BlankEntry(blanks, name, value), faults);
        } else {
          reader.ReadAt(name, *entry, value);
        }
        field = std::move(value);
      } catch (const DataError& error) {
        faults.emplace_back(error.what());
      }
    });
    for (const auto& entry : json.items()) {
      if (std::count(T::kFieldNames.begin(), T::kFieldNames.end(), entry.key()) == 0) {
        faults.push_back(fmt::format("{} has no field \"{}\"", T::kRecordName, entry.key()));
      }
    }
    return record;
  }

 private:
  explicit JsonReader(UnknownKeys unknownKeys) : unknownKeys_(unknownKeys) {}

  static Json ParseText(std::string_view text);
  // The text as JSON when it is whole; else what it holds up to its first fault, which goes to `faults`, and then
  // throws `DataError` when that is not even the start of an object.
  static Json SalvageText(std::string_view text, std::vector<std::string>& faults);
  static void Expect(bool holds, std::string_view what);

  static void Read(const Json& json, bool& value);
  static void Read(const Json& json, int& value);
  static void Read(const Json& json, float& value);
  static void Read(const Json& json, std::string& value);

  template <Enumeration E>
  void Read(const Json& json, E& value) const {
    if constexpr (NamedEnum<E>) {
      if (json.is_string()) {
        const std::optional<E> member = MemberNamed<E>(json.get_ref<const std::string&>());
        if (!member) throw DataError(fmt::format("{} is no {}", json.dump(), EnumName(value)));
        value = *member;
        return;
      }
    }
    int number = 0;
    Read(json, number);
    value = static_cast<E>(number);
  }

  template <class T>
  void Read(const Json& json, std::vector<T>& list) const {
    Expect(json.is_array(), "a list");
    list.clear();
    list.reserve(json.size());
    for (const Json& entry : json) {
      T value{};
      ReadAt(list.size(), entry, value);
      list.push_back(std::move(value));
    }
  }

  // Like the list reader, but an entry that is malformed, or null, costs that entry only: it becomes `blank`.
  template <class T>
  void ReadEntries(std::string_view name, const Json& json, std::vector<T>& list, const T& blank,
                   std::vector<std::string>& faults) const {
    if (!json.is_array()) throw DataError(fmt::format("{}: expected a list", name));
    list.clear();
    list.reserve(json.size());
    for (const Json& entry : json) {
      T value{};
      try {
        Read(entry, value);
      } catch (const DataError& error) {
        faults.push_back(fmt::format("{}: {}: {}", name, list.size(), error.what()));
        value = blank;
      }
      list.push_back(std::move(value));
    }
  }

  // The first entry of the list of that name in `blanks`, or an empty value when it has none.
  template <Record R, class T>
  static T BlankEntry(const R& blanks, std::string_view name, const std::vector<T>&) {
    T blank{};
    blanks.ForEachField([&](std::string_view field, const auto& list) {
      if constexpr (std::is_same_v<std::decay_t<decltype(list)>, std::vector<T>>) {
        if (field == name && !list.empty()) blank = list.front();
      }
    });
    return blank;
  }

  template <class T>
  void Read(const Json& json, std::optional<T>& value) const {
    Read(json, value.emplace());
  }

  template <class T>
  void Read(const Json& json, std::shared_ptr<T>& value) const {
    value = std::make_shared<T>();
    Read(json, *value);
  }

  template <Record T>
  void Read(const Json& json, T& record) const {
    Expect(json.is_object(), "an object");
    std::size_t known = 0;
    record.ForEachField([&](std::string_view name, auto& field) {
      const auto entry = json.find(name);
      if (entry == json.end()) return;
      ReadAt(name, *entry, field);
      ++known;
    });
    if (unknownKeys_ == UnknownKeys::Skip || known == json.size()) return;
    for (const auto& entry : json.items()) {
      if (std::count(T::kFieldNames.begin(), T::kFieldNames.end(), entry.key()) == 0) {
        throw DataError(fmt::format("{} has no field \"{}\"", T::kRecordName, entry.key()));
      }
    }
  }

  // Puts the key or index in front of a fault, so that the message spells out the path to it.
  template <class Place, class T>
  void ReadAt(Place place, const Json& json, T& value) const {
    if (json.is_null()) return;
    try {
      Read(json, value);
    } catch (const DataError& error) {
      throw DataError(fmt::format("{}: {}", place, error.what()));
    }
  }

  UnknownKeys unknownKeys_;
};

// Writes a field of any type that the records use, keeping the fields in their order.
class JsonWriter {
 public:
  using Json = nlohmann::ordered_json;

  explicit JsonWriter(JsonStyle style) : style_(style) {}

  template <class T>
  std::string Text(const T& value) const {
    return Dump(Write(value));
  }

 private:
  std::string Dump(const Json& json) const;

  static Json Write(bool value) { return value; }
  static Json Write(int value) { return value; }
  static Json Write(float value);
  static Json Write(const std::string& value) { return value; }

  template <Enumeration E>
  Json Write(E value) const {
    return static_cast<int>(value);
  }

  template <class T>
  Json Write(const std::vector<T>& list) const {
    Json json = Json::array();
    for (const auto& entry : list) json.push_back(Write(entry));
    return json;
  }

  template <class T>
  Json Write(const std::optional<T>& value) const {
    return value ? Write(*value) : Json();
  }

  template <class T>
  Json Write(const std::shared_ptr<T>& value) const {
    return value ? Write(*value) : Json();
  }

  template <Record T>
  Json Write(const T& record) const {
    Json json = WriteFields(record);
    if (style_ != JsonStyle::Sparse) return json;
    static const Json defaults = WriteFields(T{});
    Json changed = Json::object();
    for (const auto& entry : json.items()) {
      if (entry.value() != defaults[entry.key()]) changed[entry.key()] = entry.value();
    }
    return changed;
  }

  template <Record T>
  Json WriteFields(const T& record) const {
    Json json = Json::object();
    record.ForEachField([&](std::string_view name, const auto& field) { json[std::string(name)] = Write(field); });
    return json;
  }

  JsonStyle style_;
};

}  // namespace detail

template <class T>
T FromJson(std::string_view text) {
  return detail::JsonReader::Parse<T>(text, detail::JsonReader::UnknownKeys::Skip);
}

template <class T>
T SalvageJson(std::string_view text, T defaults, const T& blanks, std::vector<std::string>& faults) {
  return detail::JsonReader::Salvage(text, std::move(defaults), blanks, faults);
}

template <class T>
std::string ToJson(const T& value, JsonStyle style) {
  return detail::JsonWriter(style).Text(value);
}

template <class T>
T LoadJsonFile(const std::string& path, T defaults) {
  const std::string text = ReadFile(path);
  try {
    return detail::JsonReader::Parse<T>(text, detail::JsonReader::UnknownKeys::Refuse, std::move(defaults));
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace lantern
