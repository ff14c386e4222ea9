/*
 * Builds small cards and teams for the rule tests. Each `On` call changes a copy and returns it,
 * so calls chain and a card shared between tests keeps its own acts. Acts are appended, so their
 * order in the chain is their order on the card.
 */
#include "cards.h"

namespace lantern::test {

// The amount fills both bounds, so it is not random: 4 becomes {4, 4}.
ActionUnit MakeAct(C condition, A type, O object, int amount, int conditionPara) {
  return {type, object, {amount, amount}, {1, 1}, condition, conditionPara};
}

Card::Card(int id, std::vector<T> tags, int attackBase, int lifeBase) : ItemDetails(id) {
  itemTypeTags = std::move(tags);
  attack.baseAmount = attackBase;
  life.baseAmount = lifeBase;
  level = 1;
  buyPrice = kPrice;
  sellPrice = 1;
}

Card Card::On(C condition, A type, O object, int amount, int conditionPara) const {
  return On(MakeAct(condition, type, object, amount, conditionPara));
}

Card Card::On(const ActionUnit& act) const {
  Card card = *this;
  card.initialPlayResult.push_back(act);
  return card;
}

Card Card::Shop(int shopLevel) const { return With(&Card::isShopItem, true).With(&Card::level, shopLevel); }

Card Hero(int id, int attack, int life) { return Card(id, {}, attack, life).With(&Card::isCharacter, true); }

Card Food(int id, int attack, int life) {
  // The attack act stays first: a formula test replaces it by index 0.
  return Card(id, {T::Food}).On(C::None, A::GetAttack, O::Self, attack).On(C::None, A::GetLife, O::Self, life);
}

TeamData Team(const std::vector<Card>& fighters, const std::vector<Card>& bag, int turn) {
  TeamData team{.turn = turn, .level = 1};
  for (int i = 0; i < std::ssize(fighters); ++i) team.FighterOn(i) = fighters[i].Copy();
  for (int i = 0; i < std::ssize(bag); ++i) team.BagStack(i) = {bag[i].Copy()};
  return team;
}

}  // namespace lantern::test
