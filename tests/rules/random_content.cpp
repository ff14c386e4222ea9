/*
 * Builds an item table, dialogs and team records out of random draws. MakeContent and MakeTeam are
 * the entry points; both go through MakeCard, which fills a card's fields and adds acts from
 * MakeAct, whose amounts come from MakeFormula. The draws share the caller's generator, so their
 * order is part of the result: adding, dropping or moving one changes what a seed yields after it.
 * Whole-number ranges leave out their upper bound, so Range(-1, 7) gives -1 to 6.
 */
#include "random_content.h"

#include <limits>

#include "rules/effects.h"

namespace lantern::test {
namespace {

// With those that the rules name.
constexpr std::array kItemIDs{1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,
                              12,   101,  102,  103,  104,  105,  116,  1001, 2001, 2009, 3001,
                              3013, 3014, 3016, 3017, 4019, 4021, 5007, 6002, 7012, 8001};

constexpr std::array kCommonConditions{ConditionType::None,      ConditionType::Prepare, ConditionType::BeforeAttack,
                                       ConditionType::TurnStart, ConditionType::TurnEnd, ConditionType::Die};

}  // namespace

// One time in twenty the identifier is just a number, which may name no card.
int RandomContent::AnyItemID() { return OneIn(20) ? AnyNumber() : kItemIDs[random_.Index(kItemIDs)]; }

int RandomContent::AnyNumber() {
  using Limits = std::numeric_limits<int>;
  if (OneIn(400)) return OneIn(2) ? Limits::max() : Limits::min();
  return random_.Range(-1, 7);
}

template <typename E>
E RandomContent::AnyMember() {
  // Runs from one below the first member to one past the last. A scoped enum has a fixed
  // underlying type, so holding a number that names no member is well defined, and code that
  // indexes by it has to check.
  return E{random_.Range(-1, kMemberCount<E> + 1)};
}

template <typename Make>
auto RandomContent::ListOf(int most, Make make) {
  std::vector<decltype(make())> list;
  // The length, 0 to `most`, is drawn before the elements, and `make` runs once for each of them.
  for (int left = random_.Range(0, most + 1); left > 0; --left) list.push_back(make());
  return list;
}

FuncNumber RandomContent::MakeFormula(int base) {
  using Limits = std::numeric_limits<float>;
  constexpr std::array kWildFactors{Limits::quiet_NaN(), Limits::infinity(), -1e20f};
  if (!OneIn(4)) return {base};
  // None of the wild factors yields a product that is sure to fit an int, and converting such a
  // float directly is undefined behaviour. They turn up in about one formula in 400, a hundredth
  // of the quarter that gets this far.
  const float factor = OneIn(100) ? kWildFactors[random_.Index(kWildFactors)] : random_.Range(-0.5f, 1.f);
  // Braces evaluate their elements from left to right, which fixes the order of the two draws. As
  // arguments in parentheses they could be drawn in either order, and a seed would differ between
  // compilers.
  return {base, AnyNumber(), factor, AnyMember<Variable>()};
}

ActionUnit RandomContent::MakeAct() {
  ActionUnit act{AnyMember<ActType>(), AnyMember<ActObject>()};
  // Most acts should reach a receiver that handles them.
  if (!OneIn(10)) {
    while (!HasEffect(act.actionType)) act.actionType = AnyMember<ActType>();
    // Raises the share of acts on the actor itself. The object may not suit the type, which the
    // loop below mends by drawing again; that loop ends only if a type with an effect has at least
    // one object that it handles.
    if (OneIn(4)) act.actionObject = OneIn(2) ? ActObject::SelfItem : ActObject::Self;
    if (HasEffect(act.actionType, ActObject::None)) act.actionObject = ActObject::None;
    while (!HasEffect(act.actionType, act.actionObject)) act.actionObject = AnyMember<ActObject>();
  }
  // For these two types the amount is a card's identifier, so a small number would seldom name a
  // fitting card.
  const bool namesACard = act.actionType == ActType::GetItem || act.actionType == ActType::SummonAnimal;
  act.funcAmount = MakeFormula(namesACard ? AnyItemID() : AnyNumber());
  act.funcTimes = OneIn(5) ? MakeFormula(AnyNumber()) : FuncNumber{1};
  act.conditionType = OneIn(3) ? kCommonConditions[random_.Index(kCommonConditions)] : AnyMember<ConditionType>();
  act.conditionPara = AnyNumber();
  act.actOnce = OneIn(10);
  return act;
}

ItemDetails RandomContent::MakeCard(int itemID) {
  ItemDetails card(1);  // for its neutral multipliers
  // Visits the card's fields by type, so a new field of one of these types is varied without a
  // change here. Fields of other types keep their values unless they are set below.
  card.ForEachField([&]<typename Field>(std::string_view name, Field& field) {
    if constexpr (std::is_same_v<Field, bool>) {
      field = OneIn(12);
    } else if constexpr (std::is_same_v<Field, int>) {
      if (name.ends_with("ID") && OneIn(3)) field = AnyItemID();
      if (OneIn(12)) field = AnyNumber();
    } else if constexpr (std::is_same_v<Field, std::vector<int>>) {
      if (OneIn(4)) field = ListOf(3, [&] { return AnyNumber(); });
    } else if constexpr (std::is_same_v<Field, Variable>) {
      field = AnyMember<Variable>();
    }
  });
  // Has to follow the visit above, which may have written any number into this field, as its name
  // also ends in "ID".
  card.itemID = itemID;
  card.isCharacter = itemID > 100 && itemID < 200;
  card.isShopItem = !card.isCharacter && !OneIn(5);
  card.canOverlap = OneIn(3);
  card.level = OneIn(2) ? 1 : AnyNumber();
  card.buyPrice = AnyNumber();
  card.itemTypeTags = ListOf(3, [&] { return AnyMember<ItemType>(); });
  card.swallowIdFreeList = ListOf(2, [&] { return OneIn(2); });
  card.attack = MakeFormula(AnyNumber());
  card.life = MakeFormula(AnyNumber());
  if (OneIn(6)) card.extraProperty = MakeFormula(0);
  card.initialPlayResult = ListOf(5, [&] { return MakeAct(); });
  return card;
}

ItemPtr RandomContent::MakeEntry() { return OneIn(5) ? nullptr : MakeCard(AnyItemID()).Copy(); }

Content RandomContent::MakeContent() {
  std::vector<ItemDetails> rows;
  // About one identifier in ten gets no row, so cards and acts can name a card that the table
  // lacks.
  for (const int itemID : kItemIDs) {
    if (!OneIn(10)) rows.push_back(MakeCard(itemID));
  }
  Content content{ItemTable(std::move(rows))};
  for (int dialogId = 0; dialogId < 4; ++dialogId) {
    content.dialogData.dialogPieceList.push_back(
        {.dialogId = dialogId, .option0Result = {MakeAct(), MakeAct()}, .option2Result = {MakeAct()}});
  }
  return content;
}

TeamData RandomContent::MakeTeam(int turn) {
  // Each call draws its own length, so the blessing lists of one team can differ in length and
  // their entries need not pair up.
  const auto numbers = [&] { return ListOf(3, [&] { return AnyNumber(); }); };
  TeamData team{.turn = turn,
                .improveAmount = AnyNumber(),
                .peachBuff = numbers(),
                .IDBlessList = numbers(),
                .attackBlessList = numbers(),
                .lifeBlessList = numbers(),
                .level = AnyNumber(),
                .exp = AnyNumber()};
  for (int stand = 0; stand < TeamData::kStands; ++stand) {
    team.FighterOn(stand) = MakeEntry();
    team.EquipmentOn(stand) = ListOf(3, [&] { return MakeEntry(); });
  }
  // The entries of a stack are drawn separately, so one stack can mix different cards and null
  // pointers.
  for (int slot = 0; slot < TeamData::kBagSlots; ++slot) team.BagStack(slot) = ListOf(2, [&] { return MakeEntry(); });
  return team;
}

}  // namespace lantern::test
