#include "engine/sprite.h"

#include <deque>
#include <unordered_map>

namespace lantern::engine {
namespace {

// Every name used so far. A deque keeps the strings where the map's keys point.
struct Names {
  std::deque<std::string> byId{""};
  std::unordered_map<std::string_view, std::size_t> ids{{"", 0}};
};

Names& TheNames() {
  static Names names;
  return names;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  Names& names = TheNames();
  auto known = names.ids.find(name);
  if (known == names.ids.end()) {
    const std::size_t id = names.byId.size();
    known = names.ids.emplace(names.byId.emplace_back(name), id).first;
  }
  id_ = known->second;
}

const std::string& Sprite::Name() const { return TheNames().byId[id_]; }

}  // namespace lantern::engine
