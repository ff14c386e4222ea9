/*
 * Parses a serialized object graph into flat tables of objects and value slots, admitting only
 * types that can be reached from a given root type. Input takes basic values off the front of the
 * bytes, and Parser walks the records: ReadObject picks the reader for a record, and ReadMembers
 * and ReadElements fill their slots through ReadValues, which calls ReadObject again for nested
 * objects. References are collected on the way and resolved once all objects are known, so the
 * tables are complete only when Run returns. Any breach of the format throws StreamError.
 */
#include "net/nrbf/graph.h"

#include <utf8proc.h>

#include <algorithm>
#include <deque>
#include <limits>

#include "net/little_endian.h"
#include "net/team_stream.h"

namespace lantern::net::nrbf {
namespace {

using Kind = Type::Kind;
using Value = Graph::Value;

// Every value takes up at least a byte of the stream, except in a run of nulls. So many of those come free.
constexpr std::size_t kFreeNulls = 1 << 16;

void Require(bool sound, const char* fault) {
  if (!sound) [[unlikely]] {
    throw StreamError(fault);
  }
}

// For a text that is not empty, utf8proc returns either a negative error or the size of one
// character, so each round shortens the text.
bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
    if (size < 0) return false;
    text.remove_prefix(size);
  }
  return true;
}

// Whether `name` means `type`, whichever library it says that a list's elements come from.
bool Names(std::string_view name, const Type& type) {
  // A list's name is cut after the fixed prefix at the first comma or bracket. If the brackets
  // hold Card, Lib, then Card is what gets compared. Other types must match in full.
  if (type.kind != Kind::List) return name == type.name;
  if (!name.starts_with(kListPrefix) || !name.ends_with(kListSuffix)) return false;
  name.remove_prefix(kListPrefix.size());
  return name.substr(0, name.find_first_of(",]")) == type.element->name;
}

void CollectTypes(const Type& type, std::vector<const Type*>& types) {
  // Types may refer back to each other; stopping at one already collected keeps this recursion
  // finite.
  if (std::find(types.begin(), types.end(), &type) != types.end()) return;
  types.push_back(&type);
  if (type.element) CollectTypes(*type.element, types);
  for (const Type::Member& member : type.members) CollectTypes(*member.type, types);
}

// Takes the format's basic values from the front of the bytes.
class Input {
 public:
  explicit Input(std::string_view bytes) : rest_(bytes) {}

  std::string_view Take(std::size_t size) {
    // Every read of the stream passes through this check, so the other methods need no bounds
    // tests of their own.
    Require(size <= rest_.size(), "the stream is cut short");
    const std::string_view taken(rest_.data(), size);
    rest_.remove_prefix(size);
    return taken;
  }

  template <class T = std::uint8_t>
  T Byte() {
    return static_cast<T>(static_cast<std::uint8_t>(Take(1).front()));
  }

  std::int32_t Int32() { return LoadInt32(Take(sizeof(std::int32_t)).data()); }

  std::uint32_t Count() {
    const std::int32_t count = Int32();
    Require(count >= 0, "a count is negative");
    return count;
  }

  // The bytes 0xAC 0x02 mean 44 + 2 * 128 = 300. The shift runs over 0, 7, 14, 21 and 28, so a
  // length has at most five bytes. Those can carry 35 bits, which is why the size is held in 64;
  // Take then refuses what the stream cannot supply.
  std::string_view Text() {
    std::uint64_t size = 0;
    for (int shift = 0; shift < std::numeric_limits<std::int32_t>::digits; shift += kLengthBits) {
      const std::uint64_t byte = Byte();
      size |= byte % kLengthContinues << shift;
      if (byte < kLengthContinues) return Take(size);
    }
    throw StreamError("the length of a text does not end");
  }

 private:
  std::string_view rest_;
};

// One pass over the records. A value's type is checked before its contents are read, which is what bounds the
// recursion. References may point forward, so they are checked and resolved at the end.
class Parser {
 public:
  Parser(std::string_view bytes, const Type& rootType)
      : in_(bytes), rootType_(rootType), valueLimit_(bytes.size() + kFreeNulls) {
    // With this limit checked once, slot numbers and offsets into the bytes can be narrowed later
    // without losing anything.
    Require(valueLimit_ <= std::numeric_limits<Value>::max(), "the stream is too long");
    graph_.bytes = bytes;
    CollectTypes(rootType, types_);
  }

  Graph Run() && {
    Require(in_.Byte<RecordType>() == RecordType::SerializedStreamHeader, "the stream has no header");
    const std::int32_t rootId = in_.Int32();
    in_.Int32();  // The id of a remote call's headers.
    Require(in_.Int32() == kMajorVersion && in_.Int32() == kMinorVersion, "the stream has an unknown version");

    for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
      ReadObject(record, nullptr);
    }

    // Resolve searches by halves, so the ids must be sorted before the first reference is
    // resolved. Duplicates are refused, as a reference to such an id would be ambiguous.
    std::sort(ids_.begin(), ids_.end());
    const auto sameId = [](const auto& a, const auto& b) { return a.first == b.first; };
    Require(std::adjacent_find(ids_.begin(), ids_.end(), sameId) == ids_.end(), "two objects have one id");
    // Until here the slot of a reference holds the raw id from the stream; now it gets the
    // position of the object.
    for (const auto& [slot, type] : references_) graph_.values[slot] = Resolve(graph_.values[slot], *type);
    graph_.root = Resolve(rootId, rootType_);
    return std::move(graph_);
  }

 private:
  // A class as the stream describes it: for each member in the stream's order, its position in `type`.
  struct Layout {
    std::int32_t id;
    const Type* type;
    std::vector<std::uint32_t> positions;
  };

  // Library records may stand before any other record. They are read past without being kept,
  // since types are matched by name alone.
  RecordType NextRecord() {
    auto record = in_.Byte<RecordType>();
    for (; record == RecordType::BinaryLibrary; record = in_.Byte<RecordType>()) {
      in_.Int32();
      in_.Text();
    }
    return record;
  }

  // Searches only the types collected from the root, so a stream cannot bring in a type of its
  // own. The readers below rely on getting a valid reference or an exception.
  template <class Predicate>
  const Type& FindType(Predicate matches) const {
    for (const Type* type : types_) {
      if (matches(*type)) return *type;
    }
    throw StreamError("the stream names a type that is no part of a team");
  }

  const Type& ReadPrimitiveType() {
    const auto code = in_.Byte<PrimitiveType>();
    return FindType([&](const Type& type) { return type.kind == Kind::Primitive && type.primitive == code; });
  }

  const Type& ReadTypeName() {
    const std::string_view name = in_.Text();
    return FindType([&](const Type& type) { return Names(name, type); });
  }

  const Type& StringType() const {
    return FindType([](const Type& type) { return type.kind == Kind::String; });
  }

  const Type& ArrayOf(const Type& element) const {
    return FindType([&](const Type& type) { return type.kind == Kind::Array && type.element == &element; });
  }

  const Type& ReadDeclaredType(BinaryType binaryType) {
    switch (binaryType) {
      case BinaryType::Primitive: return ReadPrimitiveType();
      case BinaryType::String: return StringType();
      case BinaryType::SystemClass: return ReadTypeName();
      case BinaryType::PrimitiveArray: return ArrayOf(ReadPrimitiveType());
      case BinaryType::Class: {
        const Type& type = ReadTypeName();
        in_.Int32();  // Its library.
        return type;
      }
    }
    // Reached when the byte from the stream is none of the enumerators, which the cast in Byte
    // does not check.
    throw StreamError("the stream names a type that is no part of a team");
  }

  // Reads a class description in stream order: name, member count, member names, one type byte for
  // each member, the details of those types, and last the library if there is one. Types without
  // members, such as strings and lists' primitive elements, cannot be described this way.
  const Layout& ReadLayout(std::int32_t id, bool hasLibrary) {
    const Type& type = ReadTypeName();
    const auto& members = type.members;
    Require(!members.empty() && in_.Count() == members.size(), "a class has the wrong members");
    // Writers describe a class once. The bound keeps the search by id short.
    Require(layouts_.size() < kMaxLayouts, "too many classes are described");
    Layout& layout = layouts_.emplace_back(Layout{id, &type});

    std::vector<bool> seen(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
      const std::string_view name = in_.Text();
      const auto named = [&](const Type::Member& member) { return member.name == name; };
      // Tries the same position first, which spares the search when the stream keeps the type's
      // order. If the type has a, b, c and the stream b, a, c, the positions become 1, 0, 2.
      const std::size_t position =
          named(members[i]) ? i : std::find_if(members.begin(), members.end(), named) - members.begin();
      // The counts are equal and no position may repeat, so every member is described exactly once
      // and no slot is left out.
      Require(position < members.size() && !seen[position], "a class has the wrong members");
      seen[position] = true;
      layout.positions.push_back(position);
    }
    // All the type bytes come before the first type's details, so they are taken as a block and
    // then walked along with the details.
    const std::string_view binaryTypes = in_.Take(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
      const Type& declared = ReadDeclaredType(static_cast<BinaryType>(binaryTypes[i]));
      Require(&declared == members[layout.positions[i]].type, "a member has the wrong type");
    }
    if (hasLibrary) in_.Int32();
    return layout;
  }

  const Layout& FindLayout(std::int32_t id) const {
    for (const Layout& layout : layouts_) {
      if (layout.id == id) return layout;
    }
    throw StreamError("an object belongs to a class that was never described");
  }

  // `expected` is null for an object that stands alone in the stream.
  Value ReadObject(RecordType record, const Type* expected) {
    // Each object record accepted below starts with its id. In ClassWithId a second number
    // follows, the id under which the class was first described.
    const std::int32_t id = in_.Int32();
    switch (record) {
      case RecordType::ClassWithId: return ReadMembers(id, FindLayout(in_.Int32()), expected);
      case RecordType::SystemClassWithMembersAndTypes: return ReadMembers(id, ReadLayout(id, false), expected);
      case RecordType::ClassWithMembersAndTypes: return ReadMembers(id, ReadLayout(id, true), expected);
      case RecordType::BinaryObjectString: return ReadString(id, expected);
      case RecordType::ArraySinglePrimitive: {
        // The length goes into a variable first because it precedes the element type in the
        // stream, and C++ does not fix the order in which arguments are evaluated.
        const std::uint32_t length = in_.Count();
        return ReadElements(id, ReadPrimitiveType(), length, expected);
      }
      case RecordType::BinaryArray: {
        Require(in_.Byte<BinaryArrayType>() == BinaryArrayType::Single && in_.Int32() == 1, "an array is not flat");
        const std::uint32_t length = in_.Count();
        return ReadElements(id, ReadDeclaredType(in_.Byte<BinaryType>()), length, expected);
      }
      default: throw StreamError("a record is unknown or out of place");
    }
  }

  // Registers an object before its contents are read, so a mismatch with the expected type stops
  // the parse before it goes deeper. Objects of kind Value get no entry in ids_: references cannot
  // lead to them, and their ids may repeat.
  Value AddObject(std::int32_t id, Graph::Object object, const Type* expected) {
    Require(!expected || object.type == expected, "a value has the wrong type");
    const auto position = static_cast<Value>(graph_.objects.size());
    graph_.objects.push_back(object);
    if (object.type->kind != Kind::Value) ids_.emplace_back(id, position);
    return position;
  }

  std::uint32_t AddValues(std::uint32_t count) {
    const std::size_t first = graph_.values.size();
    // The number of slots never exceeds the limit, so the subtraction cannot wrap. A stream of
    // 1000 bytes may have 66536 slots in all; an array that claims more is refused before memory
    // is set aside for it.
    Require(count <= valueLimit_ - first, "an array is longer than the stream could fill");
    // Slots start out as null, so a null record or a run of them has nothing to write.
    graph_.values.insert(graph_.values.end(), count, Graph::kNull);
    return first;
  }

  Value ReadString(std::int32_t id, const Type* expected) {
    const std::string_view text = in_.Text();
    Require(IsUtf8(text), "a text is not UTF-8");
    // Only the offset and size of the text are stored, so the bytes given to Parse must outlive
    // the use of the graph's texts.
    const auto first = static_cast<std::uint32_t>(text.data() - graph_.bytes.data());
    return AddObject(id, {&StringType(), first, static_cast<std::uint32_t>(text.size())}, expected);
  }

  Value ReadMembers(std::int32_t id, const Layout& layout, const Type* expected) {
    const auto count = static_cast<std::uint32_t>(layout.positions.size());
    const std::uint32_t first = AddValues(count);
    const Value object = AddObject(id, {layout.type, first, count}, expected);
    // Values arrive in the stream's order but land in the type's order. With positions 1, 0, 2 the
    // first value read goes into slot first + 1.
    for (std::uint32_t position : layout.positions) {
      ReadValues(first + position, 1, *layout.type->members[position].type);
    }
    return object;
  }

  Value ReadElements(std::int32_t id, const Type& element, std::uint32_t length, const Type* expected) {
    const std::uint32_t first = AddValues(length);
    const Value object = AddObject(id, {&ArrayOf(element), first, length}, expected);
    // One call may fill several slots. In an array of five, a run of three nulls after two
    // elements ends the loop, and a run of four is refused.
    for (std::uint32_t done = 0; done < length;) done += ReadValues(first + done, length - done, element);
    return object;
  }

  // Fills `slot`, or for a run of nulls up to `room` slots, and returns how many.
  std::uint32_t ReadValues(std::uint32_t slot, std::uint32_t room, const Type& type) {
    if (type.kind == Kind::Primitive) {
      // Primitives stand in the stream without a record byte. A Single takes the same path as an
      // Int32, so its slot holds the bits of the number and not a converted value.
      graph_.values[slot] = type.primitive == PrimitiveType::Boolean ? in_.Byte() : in_.Int32();
      return 1;
    }
    switch (const RecordType record = NextRecord()) {
      case RecordType::ObjectNull: return 1;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        const std::uint32_t nulls = record == RecordType::ObjectNullMultiple ? in_.Count() : in_.Byte();
        // A run of zero would keep ReadElements from advancing, and one longer than the room would
        // spill into slots of other objects.
        Require(nulls >= 1 && nulls <= room, "a run of nulls does not fit its array");
        return nulls;
      }
      case RecordType::MemberReference:
        graph_.values[slot] = in_.Int32();
        references_.emplace_back(slot, &type);
        return 1;
      default: {
        const Value object = ReadObject(record, &type);
        // Reading the nested object may grow the table and move it, so the slot is passed as an
        // index and looked up only afterwards.
        graph_.values[slot] = object;
        return 1;
      }
    }
  }

  Value Resolve(std::int32_t id, const Type& type) const {
    // The key pairs the id with kNull, so the search lands on the entry only as long as kNull is
    // no greater than an object's position.
    const auto found = std::lower_bound(ids_.begin(), ids_.end(), std::pair(id, Graph::kNull));
    Require(found != ids_.end() && found->first == id, "a reference leads nowhere");
    // The target may have been read after the reference, so its type can only be compared now.
    Require(graph_.objects[found->second].type == &type, "a reference leads to the wrong type");
    return found->second;
  }

  static constexpr std::size_t kMaxLayouts = 1024;

  Input in_;
  const Type& rootType_;
  std::size_t valueLimit_;
  std::vector<const Type*> types_;
  std::deque<Layout> layouts_;  // A layout stays in place while its members add further ones.
  std::vector<std::pair<std::int32_t, Value>> ids_;
  // The slot of each reference and the type declared there, which its target must have.
  std::vector<std::pair<std::uint32_t, const Type*>> references_;
  Graph graph_;
};

}  // namespace

Graph Parse(std::string_view bytes, const Type& rootType) { return Parser(bytes, rootType).Run(); }

}  // namespace lantern::net::nrbf
