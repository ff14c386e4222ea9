// A libFuzzer target for all that a stranger can send us. Any bytes must be refused or read; a team that is read must
// survive being written and read again, and must fight to an end.

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "net/team_stream.h"
#include "rules/command_dispatcher.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace lantern {
namespace {

const Content& GameContent() {
  static const Content content = LoadContent(LANTERN_DATA_DIR);
  return content;
}

std::optional<TeamData> TryRead(const std::uint8_t* data, std::size_t size) {
  try {
    return net::Bytes2Object({reinterpret_cast<const char*>(data), size});
  } catch (const net::StreamError&) {
    return std::nullopt;
  }
}

void Fight(const TeamData& team) {
  const std::vector<Site> sites = {Site::Eat, Site::Gold, Site::Death};
  RulesHost host;
  Random random(1);
  CommandDispatcher rules(GameContent(), {}, host, random);
  rules.GetTeamDataBattleResult(team, team, sites);

  // As an opponent in a run, which adds the rules of a battle's end.
  const auto& stories = GameContent().characterStoryData.characterStoryList;
  rules.NewGame(GameMode::Story, sites, stories.at(0).characterID);
  rules.LaunchEventBattle(&team);
}

// Flipping bytes seldom makes a card whose program gets far in a battle. This changes a team field by field.
class TeamMutator {
 public:
  explicit TeamMutator(unsigned seed) : random_(seed) {}

  bool OneIn(int odds) { return random_.Range(0, odds) == 0; }

  void Mutate(bool& flag) { flag = !flag; }
  void Mutate(std::string&) {}
  void Mutate(int& number) { number = OneIn(4) ? RealCard().itemID : Number<int>(); }
  void Mutate(float& number) { number = OneIn(8) ? std::numeric_limits<float>::quiet_NaN() : Number<float>(); }

  template <NamedEnum E>
  void Mutate(E& member) {
    member = static_cast<E>(random_.Range(-1, kMemberCount<E> + 1));
  }

  template <Record R>
  void Mutate(R& record) {
    int chosen = random_.Index(R::kFieldNames);
    record.ForEachField([&](std::string_view, auto& field) {
      if (chosen-- == 0) this->Mutate(field);
    });
  }

  template <class T>
  void Mutate(std::optional<T>& field) {
    Mutate(field ? *field : field.emplace());
  }

  template <class T>
  void Mutate(std::vector<T>& list) {
    if (list.empty() || OneIn(8)) list.emplace_back();
    const int index = random_.Index(list);
    T entry = list[index];
    Mutate(entry);
    list[index] = entry;
    if (OneIn(8)) list.erase(list.begin());
  }

  void Mutate(ItemPtr& card) {
    if (!card || OneIn(4)) card = std::make_shared<ItemDetails>(RealCard());
    OneIn(2) ? Mutate(card->initialPlayResult) : Mutate(*card);
  }

 private:
  template <class T>
  T Number() {
    if (OneIn(4)) return OneIn(2) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    return static_cast<T>(OneIn(4) ? random_.Range(-2000, 2000) : random_.Range(-2, 8));
  }

  const ItemDetails& RealCard() {
    const std::vector<ItemDetails>& rows = GameContent().items.Rows();
    return rows[random_.Index(rows)];
  }

  Random random_;
};

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lantern;
  if (const std::optional<TeamData> team = TryRead(data, size)) {
    const std::string written = net::Object2Bytes(*team);
    if (net::Object2Bytes(net::Bytes2Object(written)) != written) std::abort();
    Fight(*team);
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  using namespace lantern;
  TeamMutator mutator(seed);
  std::optional<TeamData> team = mutator.OneIn(2) ? TryRead(data, size) : std::nullopt;
  if (!team) return LLVMFuzzerMutate(data, size, maxSize);

  do {
    mutator.Mutate(*team);
  } while (!mutator.OneIn(16));
  // Without its padding, so that byte mutations land in the stream.
  const std::string stream = net::Object2Bytes(*team);
  const std::size_t length = std::min(maxSize, stream.find_last_not_of('\0') + 1);
  std::copy_n(stream.begin(), length, data);
  return length;
}
