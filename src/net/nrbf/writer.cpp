/*
 * Turns a team into the bytes of one stream: header, library, root record, queued objects, end
 * record, then padding. Value records, enums and texts are written where they stand. Lists, their
 * arrays and cards get an id, wait in `queue_` and are written later by `Run`, so nested cards do
 * not deepen the call stack. One counter, `lastId_`, numbers them all. A `Writer` serves a single
 * `Run`, which moves its buffer out.
 */
#include <algorithm>
#include <bit>
#include <unordered_map>

#include "net/little_endian.h"
#include "net/nrbf/schema.h"
#include "net/team_stream.h"

namespace lantern::net {
namespace nrbf {
namespace {

using Kind = Type::Kind;

constexpr std::size_t kSmallestBuffer = 256;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

// The tag chosen here also decides what `WriteTypeDetail` adds: a list, being a standard class,
// needs its name alone, while a game class needs its library id too.
BinaryType BinaryTypeOf(const Type& type) {
  switch (type.kind) {
    case Kind::Primitive: return BinaryType::Primitive;
    case Kind::String: return BinaryType::String;
    case Kind::List: return BinaryType::SystemClass;
    case Kind::Array: return type.element->kind == Kind::Primitive ? BinaryType::PrimitiveArray : BinaryType::Class;
    default: return BinaryType::Class;
  }
}

// Writes the root and then, in the order of their first mention, the objects that it refers to.
class Writer {
 public:
  std::string Run(const TeamData& team) && {
    Byte(RecordType::SerializedStreamHeader);
    for (std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Write(field);
    Byte(RecordType::BinaryLibrary);
    Write(kLibraryId);
    Text(kGameLibrary);

    WriteRecord(kRootId, team);
    // Writing an object can append to `queue_` and move its storage, so the loop goes by index,
    // reads the size afresh and copies the entry before the call.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      const Queued next = queue_[i];
      next.write(*this, next.id, next.object);
    }
    Byte(RecordType::MessageEnd);

    // Zero bytes fill the buffer up to a power of two, and at least 256: 90 bytes become 256, and
    // 300 become 512. They come after the end record, where parsing stops.
    bytes_.resize(std::max(kSmallestBuffer, std::bit_ceil(bytes_.size())));
    return std::move(bytes_);
  }

 private:
  struct Queued {
    std::int32_t id;
    // Points into the team given to `Run`, which must stay unchanged until the queue is done.
    const void* object;
    void (*write)(Writer&, std::int32_t id, const void* object);
  };

  void Byte(auto value) { bytes_ += static_cast<char>(value); }

  void Text(std::string_view text) {
    std::size_t size = text.size();
    // Low bits go first, seven to a byte, with the top bit set while more follow. The cast in
    // `Byte` drops the higher bits: 300 gives 0xAC, then 0x02.
    for (; size >= kLengthContinues; size >>= kLengthBits) Byte(size | kLengthContinues);
    Byte(size);
    bytes_ += text;
  }

  // What follows a `BinaryType` to name the type in full.
  void WriteTypeDetail(const Type& type) {
    switch (BinaryTypeOf(type)) {
      case BinaryType::Primitive: return Byte(type.primitive);
      case BinaryType::PrimitiveArray: return Byte(type.element->primitive);
      case BinaryType::String: return;
      case BinaryType::SystemClass: return Text(type.name);
      case BinaryType::Class: Text(type.name); return Write(kLibraryId);
    }
  }

  // The first object of a class describes it, and the later ones point back at the first.
  void BeginClass(std::int32_t id, const Type& type) {
    // Comparing addresses is enough, as `TypeOf` returns the same object each time. `firstId` is
    // negative when the class was first met as a value.
    for (const auto& [described, firstId] : described_) {
      if (described != &type) continue;
      Byte(RecordType::ClassWithId);
      Write(id);
      return Write(firstId);
    }
    described_.emplace_back(&type, id);
    const bool standard = type.kind == Kind::List;
    Byte(standard ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Write(id);
    Text(type.name);
    Write(static_cast<int>(type.members.size()));
    for (const Type::Member& member : type.members) Text(member.name);
    for (const Type::Member& member : type.members) Byte(BinaryTypeOf(*member.type));
    for (const Type::Member& member : type.members) WriteTypeDetail(*member.type);
    if (!standard) Write(kLibraryId);
  }

  template <Record R>
  void WriteRecord(std::int32_t id, const R& record) {
    BeginClass(id, TypeOf<R>());
    record.ForEachField([this](std::string_view, const auto& field) { this->Write(field); });
  }

  template <class Element>
  void WriteList(std::int32_t id, const std::vector<Element>& list) {
    BeginClass(id, TypeOf<std::vector<Element>>());
    // The array gets its id now but is written after this list, so the reference points forward.
    WriteReference(Enqueue<&Writer::WriteArray<Element>>(list));
    const auto size = static_cast<int>(list.size());
    Write(size);
    Write(size);  // The change counter, as if each element had been added once.
  }

  template <class Element>
  void WriteArray(std::int32_t id, const std::vector<Element>& list) {
    const Type& element = TypeOf<Element>();
    const bool primitive = element.kind == Kind::Primitive;
    Byte(primitive ? RecordType::ArraySinglePrimitive : RecordType::BinaryArray);
    Write(id);
    if (!primitive) {
      Byte(BinaryArrayType::Single);
      Write(1);  // Dimensions.
    }
    Write(static_cast<int>(list.size()));
    if (!primitive) Byte(BinaryTypeOf(element));
    WriteTypeDetail(element);
    for (const Element& entry : list) Write(entry);
  }

  // `kWrite` is a template argument, so the lambda captures nothing and converts to a plain
  // function pointer, yet still knows the T behind the `void*`.
  template <auto kWrite, class T>
  std::int32_t Enqueue(const T& object) {
    queue_.push_back({++lastId_, &object, [](Writer& writer, std::int32_t id, const void* queued) {
                        (writer.*kWrite)(id, *static_cast<const T*>(queued));
                      }});
    return lastId_;
  }

  void WriteReference(std::int32_t id) {
    Byte(RecordType::MemberReference);
    Write(id);
  }

  // A negative id says that nothing refers to the value.
  std::int32_t NewValueId() { return -++lastId_; }

  // The rest write one member or array element each.
  void Write(int value) { AppendInt32(bytes_, value); }
  void Write(float value) { Write(std::bit_cast<int>(value)); }
  void Write(bool value) { Byte(value); }

  void Write(const std::string& text) {
    Byte(RecordType::BinaryObjectString);
    Write(++lastId_);
    Text(text);
  }

  template <NamedEnum E>
  void Write(E value) {
    BeginClass(NewValueId(), TypeOf<E>());
    Write(static_cast<int>(value));
  }

  template <Record R>
  void Write(const R& value) {
    WriteRecord(NewValueId(), value);
  }

  template <class Element>
  void Write(const std::vector<Element>& list) {
    WriteReference(Enqueue<&Writer::WriteList<Element>>(list));
  }

  template <class T>
  void Write(const std::optional<T>& value) {
    value ? Write(*value) : Byte(RecordType::ObjectNull);
  }

  void Write(const ItemPtr& card) {
    if (!card) return Byte(RecordType::ObjectNull);
    // A card met for the first time gets 0 from the map, which is no card's id, as new ids start
    // at 3. Later mentions reuse the id, so a shared card is written once and stays shared when
    // read.
    std::int32_t& id = cardIds_[card.get()];
    if (id == 0) id = Enqueue<&Writer::WriteRecord<ItemDetails>>(*card);
    WriteReference(id);
  }

  std::string bytes_;
  std::int32_t lastId_ = kLibraryId;
  std::vector<Queued> queue_;
  std::vector<std::pair<const Type*, std::int32_t>> described_;
  std::unordered_map<const ItemDetails*, std::int32_t> cardIds_;
};

}  // namespace
}  // namespace nrbf

std::string Object2Bytes(const TeamData& team) { return nrbf::Writer().Run(team); }

}  // namespace lantern::net
