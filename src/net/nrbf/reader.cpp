#include <bit>
#include <unordered_map>

#include "net/nrbf/graph.h"
#include "net/nrbf/schema.h"
#include "net/team_stream.h"

namespace lantern::net {
namespace nrbf {
namespace {

using Value = Graph::Value;

// A few references to one large list or card would make a huge team, here or once the rules copy its cards. Counted
// at every mention, a team may have as many values as its stream has bytes, and this many more.
constexpr std::size_t kFreeValues = 1 << 16;

// Fills the model's records from a graph whose types have been checked.
class Reader {
 public:
  explicit Reader(const Graph& graph) : graph_(graph) {}

  void Read(Value value, int& number) { number = value; }
  void Read(Value value, float& number) { number = std::bit_cast<float>(value); }
  void Read(Value value, bool& flag) { flag = value != 0; }
  void Read(Value value, std::string& text) { text = graph_.Text(value); }

  template <NamedEnum E>
  void Read(Value value, E& member) {
    member = static_cast<E>(Contents(value).front());
  }

  template <Record R>
  void Read(Value value, R& record) {
    Count(R::kFieldNames.size());
    auto member = Contents(value).begin();
    record.ForEachField([&](std::string_view, auto& field) { this->Read(*member++, field); });
  }

  template <class Element>
  void Read(Value value, std::vector<Element>& list) {
    if (value == Graph::kNull) return;
    const auto members = Contents(value);
    const auto items = Contents(members[kItems]);
    const auto size = static_cast<std::size_t>(members[kSize]);
    if (size > items.size()) throw StreamError("the size of a list does not fit its array");
    Count(size);
    list.reserve(size);
    for (Value item : items.first(size)) {
      Element element{};
      Read(item, element);
      list.push_back(std::move(element));
    }
  }

  template <class T>
  void Read(Value value, std::optional<T>& field) {
    if (value != Graph::kNull) Read(value, field.emplace());
  }

  void Read(Value value, ItemPtr& card) {
    if (value == Graph::kNull) return;
    SharedCard& shared = cards_[value];
    if (shared.card) {
      Count(shared.values);
    } else {
      const std::size_t before = counted_;
      shared.card = std::make_shared<ItemDetails>();
      Read(value, *shared.card);
      shared.values = counted_ - before;
    }
    card = shared.card;
  }

 private:
  struct SharedCard {
    ItemPtr card;
    std::size_t values = 0;
  };

  std::span<const Value> Contents(Value value) const {
    if (value == Graph::kNull) throw StreamError("a null stands where a value must");
    return graph_.Contents(value);
  }

  void Count(std::size_t values) {
    counted_ += values;
    if (counted_ > graph_.bytes.size() + kFreeValues) throw StreamError("the team is far larger than its stream");
  }

  const Graph& graph_;
  std::size_t counted_ = 0;
  std::unordered_map<Value, SharedCard> cards_;
};

}  // namespace
}  // namespace nrbf

TeamData Bytes2Object(std::string_view bytes) {
  const nrbf::Graph graph = nrbf::Parse(bytes, nrbf::TypeOf<TeamData>());
  TeamData team;
  nrbf::Reader(graph).Read(graph.root, team);
  return team;
}

}  // namespace lantern::net
