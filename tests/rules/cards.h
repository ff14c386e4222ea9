#pragma once

// Small cards and teams, made for one test.

#include <type_traits>

#include "model/team_data.h"

namespace lantern::test {

using A = ActType;
using C = ConditionType;
using O = ActObject;
using T = ItemType;
using V = Variable;

constexpr int kPrice = 3;

ActionUnit MakeAct(C condition, A type, O object, int amount = 0, int conditionPara = 0);

// A level-1 card that costs `kPrice` and sells for 1. It is not in the market pool unless `Shop` says so.
class Card : public ItemDetails {
 public:
  Card(int id, std::vector<T> tags, int attackBase = 0, int lifeBase = 0);

  Card On(C condition, A type, O object, int amount = 0, int conditionPara = 0) const;
  Card On(const ActionUnit& act) const;
  Card Shop(int shopLevel = 1) const;
  Card Stackable() const { return With(&Card::canOverlap, true); }

  template <typename Field>
  Card With(Field ItemDetails::*field, std::type_identity_t<Field> value) const {
    Card card = *this;
    card.*field = value;
    return card;
  }
};

Card Hero(int id, int attack, int life);
inline Card Weapon(int id, int attack) { return {id, {T::Weapon}, attack}; }
inline Card Helmet(int id, int life) { return {id, {T::Helmet}, 0, life}; }
inline Card Animal(int id, int attack, int life) { return {id, {T::Animal}, attack, life}; }
inline Card Charm(int id) { return {id, {T::Other}}; }
// Gives its eater that attack and life.
Card Food(int id, int attack, int life);

// Fighters on the stands from 0, and one card in each bag slot from 0.
TeamData Team(const std::vector<Card>& fighters, const std::vector<Card>& bag = {}, int turn = 1);

}  // namespace lantern::test
