#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/nrbf/format.h"

namespace lantern::net::nrbf {

// The objects of a stream, with every reference resolved and every value known to have the type that its place
// requires. No type of ours contains itself, so there is no cycle and the depth is that of the types.
struct Graph {
  // The bits of a primitive, or the position of an object in `objects`.
  using Value = std::int32_t;
  static constexpr Value kNull = -1;

  struct Object {
    const Type* type;
    std::uint32_t first;  // In `values`; for a text, in `bytes`.
    std::uint32_t count;
  };

  // The members of a class in the order of its `Type`, or the elements of an array.
  std::span<const Value> Contents(Value object) const {
    return std::span(values).subspan(objects[object].first, objects[object].count);
  }
  std::string_view Text(Value object) const { return bytes.substr(objects[object].first, objects[object].count); }

  std::string_view bytes;
  std::vector<Object> objects;
  std::vector<Value> values;
  Value root = kNull;
};

// Reads up to the end record, allowing only `rootType` and the types it is made of. The graph points into `bytes`,
// and its size is bounded by theirs. Throws `StreamError`.
Graph Parse(std::string_view bytes, const Type& rootType);

}  // namespace lantern::net::nrbf
