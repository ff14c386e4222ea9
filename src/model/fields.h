#pragma once

// Just enough reflection for the file and wire formats: an enumeration knows its members' names, and a record lists
// its fields once, in wire order, for both its JSON form and its stream form.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace lantern {
namespace detail {

constexpr std::size_t CountNames(std::string_view list) {
  std::size_t count = 1;
  for (const char c : list) count += c == ',';
  return count;
}

// Splits "a, b, c". A trailing underscore, which only keeps a name clear of a keyword, is dropped.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
  std::array<std::string_view, N> names{};
  std::size_t begin = 0;
  for (std::string_view& name : names) {
    while (list[begin] == ' ') ++begin;
    std::size_t end = begin;
    while (end < list.size() && list[end] != ',') ++end;
    name = list.substr(begin, end - begin - (list[end - 1] == '_'));
    begin = end + 1;
  }
  return names;
}

template <class Visit, class... Field>
void VisitFields(const std::string_view* name, Visit& visit, Field&... fields) {
  (visit(*name++, fields), ...);
}

}  // namespace detail

// Declares an enumeration whose members count from 0.
#define LANTERN_ENUM(Name, ...)                               \
  enum class Name : int { __VA_ARGS__ };                      \
  constexpr std::string_view EnumName(Name) { return #Name; } \
  constexpr std::string_view MemberList(Name) { return #__VA_ARGS__; }

// Inside a record: lists its fields. `ForEachField` calls `visit(name, field)` for each, in order.
#define LANTERN_FIELDS(Name, ...)                                                               \
  static constexpr std::string_view kRecordName = #Name;                                        \
  static constexpr auto kFieldNames =                                                           \
      ::lantern::detail::SplitNames<::lantern::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
  template <class Visit>                                                                        \
  void ForEachField(Visit&& visit) {                                                            \
    ::lantern::detail::VisitFields(kFieldNames.data(), visit, __VA_ARGS__);                     \
  }                                                                                             \
  template <class Visit>                                                                        \
  void ForEachField(Visit&& visit) const {                                                      \
    ::lantern::detail::VisitFields(kFieldNames.data(), visit, __VA_ARGS__);                     \
  }

template <class T>
concept Record = requires {
  T::kFieldNames;
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
concept NamedEnum = Enumeration<T> && requires {
  MemberList(T{});
};

template <NamedEnum E>
inline constexpr int kMemberCount = static_cast<int>(detail::CountNames(MemberList(E{})));

template <NamedEnum E>
inline constexpr auto kMemberNames = detail::SplitNames<kMemberCount<E>>(MemberList(E{}));

// Values from files and from the network may be any integer.
template <NamedEnum E>
constexpr bool IsMember(E value) {
  return static_cast<int>(value) >= 0 && static_cast<int>(value) < kMemberCount<E>;
}

// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view MemberName(E value) {
  return IsMember(value) ? kMemberNames<E>[static_cast<std::size_t>(value)] : std::string_view();
}

template <NamedEnum E>
constexpr std::optional<E> MemberNamed(std::string_view name) {
  for (int i = 0; i < kMemberCount<E>; ++i) {
    if (kMemberNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace lantern
