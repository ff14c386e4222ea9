/*
 * `TypeOf<T>()` gives the one `Type` that describes T in a stream, built on first use by the
 * `Describe` overload that fits a default-made T. Describing a record or list asks `TypeOf` for
 * its parts, so a tree is built by recursion that ends at primitives and texts. Each `Type` is
 * kept in a function-local static, which lets the writer tell types apart by address alone.
 */
#pragma once

// The stream types of the model's records, derived from their field lists.

#include <optional>
#include <type_traits>

#include "model/team_data.h"
#include "net/nrbf/format.h"

namespace lantern::net::nrbf {

inline constexpr std::string_view kGameLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kStandardLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Teams and cards are objects, reached by reference. The other records are values, written where they stand.
template <class T>
concept ObjectRecord = std::is_same_v<T, TeamData> || std::is_same_v<T, ItemDetails>;

template <class T>
const Type& TypeOf();

template <class Element>
const Type& ArrayTypeOf() {
  static const Type type{.kind = Type::Kind::Array,
                         .name = TypeOf<Element>().name + std::string(kArraySuffix),
                         .element = &TypeOf<Element>()};
  return type;
}

inline Type Describe(int) { return {Type::Kind::Primitive, "System.Int32", PrimitiveType::Int32}; }
inline Type Describe(float) { return {Type::Kind::Primitive, "System.Single", PrimitiveType::Single}; }
inline Type Describe(bool) { return {Type::Kind::Primitive, "System.Boolean", PrimitiveType::Boolean}; }
inline Type Describe(const std::string&) { return {Type::Kind::String, "System.String"}; }

template <NamedEnum E>
Type Describe(E value) {
  // An enum travels as a value type with a single Int32 member, so the reader takes the first
  // member as its number.
  return {.kind = Type::Kind::Value, .name = std::string(EnumName(value)), .members = {{"value__", &TypeOf<int>()}}};
}

template <Record R>
Type Describe(const R& record) {
  Type type{ObjectRecord<R> ? Type::Kind::Class : Type::Kind::Value, std::string(R::kRecordName)};
  record.ForEachField([&]<class F>(std::string_view name, const F&) { type.members.push_back({name, &TypeOf<F>()}); });
  return type;
}

template <class Element>
Type Describe(const std::vector<Element>&) {
  const Type& element = TypeOf<Element>();
  const std::string_view library = element.kind == Type::Kind::Primitive ? kStandardLibrary : kGameLibrary;
  // `WriteList` writes these members by hand in this order, so the two must change together.
  return {.kind = Type::Kind::List,
          .name = std::string(kListPrefix).append(element.name).append(", ").append(library).append(kListSuffix),
          .element = &element,
          .members = {{"_items", &ArrayTypeOf<Element>()}, {"_size", &TypeOf<int>()}, {"_version", &TypeOf<int>()}}};
}

// A field that may be null has the type of what it holds.
template <class T>
const Type& TypeOf() {
  if constexpr (requires(T holder) { *holder; }) {
    // Dereferencing yields a reference type, which must be stripped for `std::optional<int>` to
    // share the object of `int`.
    return TypeOf<std::remove_reference_t<decltype(*T())>>();
  } else {
    // A type that held itself would enter this static again while it is being initialized, which
    // C++ leaves undefined.
    static const Type type = Describe(T());
    return type;
  }
}

}  // namespace lantern::net::nrbf
