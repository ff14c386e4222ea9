#pragma once

// The parts of [MS-NRBF], the binary format for object graphs, that a team record needs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::net::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11 };
enum class BinaryArrayType : std::uint8_t { Single = 0 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// The length before a text takes seven bits a byte, lowest first; the eighth says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kLengthContinues = 1 << kLengthBits;

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kListSuffix = "]]";
inline constexpr std::string_view kArraySuffix = "[]";

// The members of a list, by position.
enum ListMember { kItems, kSize, kVersion };

// A type that may appear in a stream. There is one object for each, so they compare by address.
struct Type {
  enum class Kind {
    Primitive,
    String,
    Value,  // A class that is written where it stands: a value record or an enumeration.
    Class,
    List,
    Array,
  };
  struct Member {
    std::string_view name;
    const Type* type;
  };

  Kind kind;
  std::string name;
  PrimitiveType primitive{};
  const Type* element = nullptr;  // Of a list or an array.
  std::vector<Member> members;
};

}  // namespace lantern::net::nrbf
