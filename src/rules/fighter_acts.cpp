// Acts on one fighter.

#include "model/settings.h"
#include "rules/acts.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/eating.h"
#include "rules/formulas.h"
#include "rules/market.h"
#include "rules/pools.h"
#include "rules/teammates.h"
#include "rules/triggers.h"

namespace lantern {
namespace {

// One performance on one fighter.
struct Deed {
  // The run holds both sides, the market and the command's budget, and an effect may change any of
  // them, not just the target.
  CloudHandler& run;
  Fighter& target;
  // Null when no fighter performs the act, so an effect must test it before following it, as Hit
  // and LendAttack do.
  Fighter* actor;
  WaitingActs& waiting;
  // Begins as the act's decoded amount. Scale overwrites it, so calling Scale twice on one deed
  // would apply the ratio twice.
  int amount;

  // Looked up through the target on each call, so after PutOn has swapped the card this gives the
  // costume.
  ItemDetails& card() const { return *target.fighterDetails; }
  // Multiplies the amount by the card's ratio. The animation shows the result.
  int Scale() { return amount = Product(amount, card().getPropertyRatio); }
};

// The attacker is noted only while the target still has life, so a further blow on a fighter
// already at 0 does not replace the one noted before. A blow without an actor clears the note. The
// weak pointer keeps no fighter alive.
void Hit(Deed& d) {
  if (d.amount > 0 && d.target.GetLife() > 0) {
    d.target.lastAttacker = d.actor ? d.actor->weak_from_this() : std::weak_ptr<Fighter>();
  }
  d.target.LoseLife(d.amount);
}

// A lasting gain flattens the formula: it no longer follows its variable.
void RaiseBase(FuncNumber& formula, int amount) { formula = Flat(CapProperty(Sum(formula.baseAmount, amount))); }

// An amount of 0 leaves the formula alone, so it goes on following its variable. Otherwise a base
// of 3 with amount 2 and ratio 2 becomes a flat 7.
void GainLife(Deed& d) {
  if (d.amount != 0) RaiseBase(d.card().life, d.Scale());
}

// A gain that scales to 0 returns before the triggers, so equipment does not react to an empty
// gain.
void GainAttack(Deed& d) {
  if (d.Scale() == 0) return;
  RaiseBase(d.card().attack, d.amount);
  // Runs after the base is raised, so an equipment act that reads its owner's attack finds the new
  // value.
  for (Slot& slot : d.target.equipSlots) {
    GetItemConditionAct(d.run, slot, slot.GetSlotItem(), &d.target, ConditionType::OwnerGetAttack, d.waiting);
  }
}

// GainAttack scales the amount itself. Scale is therefore called here on the life branch alone, or
// an attack gain would be multiplied twice.
void GainAttackOrLife(Deed& d) {
  if (FlipCoin(d.run)) return GainAttack(d);
  if (d.Scale() != 0) RaiseBase(d.card().life, d.amount);
}

// A gain for this battle, as far as the cap leaves room above the current value.
void RaiseFixed(int& fixed, int current, int amount) {
  // With the cap 3 above the current value, an amount of 5 raises the fixed part by 3.
  Raise(fixed, std::min(amount, Difference(Settings::propertyMax, current)));
}

// The value read includes equipment, so a fighter of 5 with a weapon of 2 gains 7 if the cap
// leaves room. Scale is not used: the card's ratio plays no part in doubling.
void DoubleAttack(Deed& d) {
  const int attack = d.target.GetAttack();
  RaiseFixed(d.card().fixAttack, attack, attack);
}

void DoubleLife(Deed& d) {
  const int life = d.target.GetLife();
  RaiseFixed(d.card().fixLife, life, life);
}

// The actor's attack comes to match the target's without its weapon.
void LendAttack(Deed& d) {
  // Fixed attack lasts for a battle, so outside one there is nothing to set, and without an actor
  // there is nobody to receive it.
  if (!d.run.inBattle || !d.actor) return;
  ItemDetails& copier = *d.actor->fighterDetails;
  // Assigned, not added, so an earlier fixed attack is replaced. With a target attack of 9, a
  // weapon of 2 and a copier base of 3, the fixed part is 9 - (3 + 2) = 4, and base plus fixed
  // part give 7, the target's attack without its weapon.
  copier.fixAttack = Difference(d.target.GetAttack(), Sum(copier.attack.baseAmount, d.target.WeaponAttack()));
}

// The zombie is made first, and if there is none the fighter stays as it is. Its life and attack
// are the fighter's current values with equipment, frozen as flat formulas, so they must be read
// before the fighter is removed.
void BoilIntoZombie(Deed& d) {
  ItemPtr zombie = d.run.NewItem(Settings::ZombieID);
  if (!zombie) return;
  zombie->life = Flat(d.target.GetLife());
  zombie->attack = Flat(d.target.GetAttack());
  AddItemInMarket(d.run, std::move(zombie));
  RemoveFighter(d.run, d.target, {.keepEquips = true, .sellEquips = true});
}

// Does not stack: a fighter that already has a chance keeps its number.
void GrantImmunity(Deed& d) {
  if (d.target.AttackImmuneChances == 0) d.target.AttackImmuneChances = 1;
}

// The floor is 0, so a ratio of 30 reduced by 50 becomes 0 and not -20.
void ReduceAttackRatio(Deed& d) { d.target.attackRatio = std::max(Difference(d.target.attackRatio, d.amount), 0); }

// The buff serves as a mark, so repeating the act does not raise its count.
void MarkSharing(Deed& d) {
  if (d.target.hasBuff(BuffType::ShareMedicine) <= 0) d.target.AddBuff(BuffType::ShareMedicine, 1);
}

// A draw or a new item may come back null, in which case nothing is eaten.
void Feed(Deed& d, const ItemPtr& food) {
  if (food) EatFood(d.run, d.target, {food}, Serving::Fed);
}

// Each round draws afresh, so the fruits may differ. The level that limits them is the player's,
// whichever side the target is on.
void FeedFruits(Deed& d) {
  d.run.budget.Repeat(d.amount, [&] {
    ItemFilter fruits = UpToLevel(d.run.player.level, ItemType::Fruit);
    fruits.excluded = {Settings::YuanBaoID, Settings::PickledChickenFeetID};
    Feed(d, DrawFromMarketPool(d.run, fruits));
  });
}

// A new item is made for every serving, so no two servings share one card.
void FeedTeas(Deed& d) {
  d.run.budget.Repeat(d.amount, [&] { Feed(d, d.run.NewItem(Settings::OrangeTeaID)); });
}

// The fighter keeps its numbers, and takes the name and the program of the costume.
void PutOn(Deed& d, ItemPtr costume) {
  // A reference into the card that is about to be replaced. Everything needed from it must be read
  // before fighterDetails is moved over, as that may free the old card.
  const ItemDetails& old = d.card();
  // The fixed part is taken out because it is copied separately below and would otherwise count
  // twice. An attack of 9 with 2 fixed gives a base of 7 and a fixed part of 2.
  costume->attack = Flat(CapProperty(Difference(d.target.attack(), old.fixAttack)));
  costume->life = Flat(CapProperty(Difference(d.target.life(), old.fixLife)));
  costume->rebornWithHalfLife = old.rebornWithHalfLife;
  costume->rebornWithOneLife = old.rebornWithOneLife;
  costume->fixAttack = old.fixAttack;
  costume->fixLife = old.fixLife;
  d.target.fighterDetails = std::move(costume);
  d.run.AddAnim(Reply::Wait);

  // Fires after the swap, so the fighter already wears the costume when its acts run.
  ReleaseSkill(d.run, d.target, ConditionType::Dress);
  Side& side = d.run.side(d.target.site);
  // Raised before the slots are asked, so an act that counts changes of costume includes this one.
  Raise(side.totalDressNum, 1);
  side.ForEachSlot([&](Slot& slot) {
    for (const ItemPtr& item : slot.items()) {
      GetItemConditionAct(d.run, slot, item, d.actor, ConditionType::DressHappen, d.waiting);
    }
  });
}

// The counter is cleared before the BeforeDress acts, which can raise it again through
// AddDressTimes. The loop reads it anew each round: 2 extra times make 3 rounds, unless the budget
// stops them sooner. A missing costume ends the remaining rounds too.
void Dress(Deed& d) {
  d.target.extraDressTimes = 0;
  ReleaseSkill(d.run, d.target, ConditionType::BeforeDress);
  for (int round = 0; round <= d.target.extraDressTimes && d.run.budget.Allows(round); ++round) {
    ItemPtr costume = d.run.NewItem(ValueAt(GetRandomFighterChoices(d.run, 1), 0));
    if (!costume) return;
    PutOn(d, std::move(costume));
  }
}

using Effect = void (*)(Deed&);

// clang-format off
Effect EffectOf(ActType type) {
  using A = ActType;
  // The one table behind both SufferAction and IsFighterAct. A type without a case here has no
  // effect on a fighter and is not reported as a fighter act, so a new act needs its case in this
  // switch.
  switch (type) {
    case A::Attack:
    case A::HalfAttack:
    case A::Harm: return Hit;
    // Unlike Hit, this leaves lastAttacker as it was.
    case A::LoseLife: return [](Deed& d) { d.target.LoseLife(d.amount); };

    case A::GetLife: return GainLife;
    case A::GetAttack: return GainAttack;
    case A::GetAttackOrLife: return GainAttackOrLife;
    case A::AddFixLife: return [](Deed& d) { RaiseFixed(d.card().fixLife, d.target.GetLife(), d.Scale()); };
    case A::AddFixAttack: return [](Deed& d) { RaiseFixed(d.card().fixAttack, d.target.GetAttack(), d.Scale()); };
    case A::DoubleAttack: return DoubleAttack;
    case A::DoubleAttackOrLife: return [](Deed& d) { FlipCoin(d.run) ? DoubleAttack(d) : DoubleLife(d); };
    case A::CopyAttack: return LendAttack;
    case A::AddAttackRatio: return [](Deed& d) { Raise(d.target.attackRatio, d.amount); };
    case A::ReduceAttackRatio: return ReduceAttackRatio;

    case A::FirstAttackImmune: return GrantImmunity;
    // Repeated acts compound: two of them turn a ratio of 1 into 0.25.
    case A::HalfEnemyAttack: return [](Deed& d) { d.target.changeEnemyAttackRatio /= 2; };
    case A::Poisonous: return [](Deed& d) { d.target.poisonous = true; };
    case A::AttackMakeEnemyOneLife: return [](Deed& d) { d.target.attackMakeEnemyOneLife = true; };
    case A::RebornWithOneLife: return [](Deed& d) { d.card().rebornWithOneLife = true; };
    case A::RebornWithHalfLife: return [](Deed& d) { d.card().rebornWithHalfLife = true; };
    case A::AddLuck: return [](Deed& d) { d.target.AddBuff(BuffType::Luck, d.amount); };
    case A::ShareMedicine: return MarkSharing;

    case A::FeedRandomFruit: return FeedFruits;
    case A::FeedOrangeTea: return FeedTeas;
    case A::AddEatResultTimes: return [](Deed& d) { Raise(d.target.extraEatResultTimes, d.amount); };
    case A::Dress: return Dress;
    case A::AddDressTimes: return [](Deed& d) { Raise(d.target.extraDressTimes, d.amount); };
    case A::Boil: return BoilIntoZombie;
    default: return nullptr;
  }
}
// clang-format on

SimpleAnimPiece GetSufferActAnim(const Fighter& fighter, ActType type, int amount) {
  // With an amount of 0 the piece still names the fighter but has no animation type.
  const auto unlessZero = [&](AnimType kind) {
    return SimpleAnimPiece{amount != 0 ? kind : AnimType::None, amount, &fighter};
  };
  switch (type) {
    case ActType::Attack: return unlessZero(AnimType::SufferAttack);
    case ActType::GetLife:
    case ActType::AddFixLife: return unlessZero(AnimType::AddFighterLife);
    case ActType::GetAttack:
    case ActType::AddFixAttack: return unlessZero(AnimType::AddFighterAttack);
    case ActType::Harm: return {AnimType::SufferHarm, amount, &fighter};
    default: return {.f = &fighter};
  }
}

}  // namespace

// The animation is built after the effect has run, because Scale may have changed the amount: an
// act of 3 on a card with ratio 2 shows 6. An act type without an effect leaves the fighter alone
// and still returns a piece.
SimpleAnimPiece SufferAction(CloudHandler& run, Fighter& fighter, const ActPiece& piece, WaitingActs& waiting) {
  Deed deed{run, fighter, piece.fighter, waiting, piece.act.amount};
  if (const Effect effect = EffectOf(piece.act.actionType)) effect(deed);
  return GetSufferActAnim(fighter, piece.act.actionType, deed.amount);
}

bool IsFighterAct(ActType type) { return EffectOf(type) != nullptr; }

}  // namespace lantern
