#pragma once

// The JSON form of the records: keys are the field names, enumerations are numbers (read also by member name), and a
// key that is missing or null keeps the field's default.
//
// These are compiled once, in json.cpp, for the model's records. For a record of your own, include json_forms.h.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

// A file or text that is not what it should be. The message says where and why.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonStyle {
  OneLine,
  Indented,
  Sparse,  // one line, without the fields that hold their default
};

// Keys that name no field are passed over. Throws `DataError`.
template <class T>
T FromJson(std::string_view text);

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::OneLine);

// Reads what can be read of a damaged record. A field whose value is malformed keeps its value in `defaults`; an entry
// of a list that is malformed or null costs that entry only, and takes the first entry of the same list in `blanks`
// (the empty value when that list is empty). Of a text cut short or garbled, every value completed before the damage
// is kept, with the whole entries of a list that it cuts; a number that the text ends in may be cut and is not kept.
// A byte that is not UTF-8, or a control character, reads as U+FFFD. Each fault is added to `faults`, as is each key
// that names no field. Throws `DataError` when not even the start of an object can be read.
template <class T>
T SalvageJson(std::string_view text, T defaults, const T& blanks, std::vector<std::string>& faults);

// Reads a hand-edited file, where a key that names no field is a typing error. Throws `DataError`, naming the file.
template <class T>
T LoadJsonFile(const std::string& path, T defaults = {});

// The whole of a file. Throws `DataError`, naming it.
std::string ReadFile(const std::string& path);

}  // namespace lantern
