#pragma once

// The four vocabularies that a card's program is written in. The members' numbers travel in team records, so new
// members go at the end.

#include "model/fields.h"

namespace lantern {

// What an action does.
LANTERN_ENUM(ActType, Attack, AddItemAttack, AddItemLife, GetLife, GetAttack, AddFixLife, AddFixAttack, Swallow,
             SwallowAndRecord, SelectItem, SaveMoney, GetBetterItem, Copy, Slide, Summon, BeTree, EggBreak,
             AddBreakItemAttack, AddBreakItemLife, Fruit, BeWine, AddPeachBuff, AddPeachBuffLife, Boil, DoubleBoil,
             BeHeartSword, CopyAttack, AddItemProperty, AddMoney, FreeRefresh, AddKey, NextRefreshMoney,
             AddMoneyNextTurn, AddToolInMarket, GetFish, GetItem, GetFruit, GetItemRawCopy, AddBaby, AddBabyFish,
             AddHeart, AddFruitInMarket, AddAdvancedItemInMarket, UpGrade, UpGradeAndKeepType, SummonEnemy, SummonChick,
             SummonRecord, SummonZombies, MultiplyGetAttack, MultiplyGetLife, SwitchAppointedValue,
             ExchangeLeftAndRightEquipProperty, ItemLife, ItemAttack, AttackCoverSecondEnemy, FirstAttackImmune,
             AddEatResultTimes, EatSellItem, AddFreeItemOfSellItemAppointedLevelInMarket, AddAppointedValueMax6,
             TurnIntoRightAnimal, AddTradeFee, GetAttackOrLife, AddPrepareTimes, DuplicateFood, Improve, AddImprove,
             TurnIntoWeaponOfLevel2To4, TurnIntoRandomItemOfTheSameTypeAndLevel,
             TurnIntoRandomItemOfTheSameTypeAndAdvancedLevel, TurnIntoRightTree, TurnIntoRightItem,
             TurnIntoRandomWeaponYouHave, AddTempSummonBuff, AddSummonBuff, TurnIntoAnimalOfCurrentLevel, PromiseFruit,
             CopyProperty, HalfEnemyAttack, SummonAndDoubleProperty, GetDieAct, Poisonous, CopyPlayResult,
             AttackMakeEnemyOneLife, RebornWithOneLife, RebornWithHalfLife, Destroy, PlayTurnStartResult,
             SummonAndDuplicate11, SummonRandomBear, SummonAnimal, AddExp, ExchangeUpAndLeftEquipProperty, AddLifeMax,
             AddAttack, ReduceAttack, GetRandomMedicine, Exchange, GetRandomLevelOneMedicine, LoseLife, FillEquipSlot,
             ShareMedicine, HalfAttack, GetRandomItem, TriggerBuy, AddBagSlot, GetMedicineStove, Activate,
             MultiplyAttack, PromiseMedicine, AddMedicinerResultTimes, AddFighterProperty, SummonBearMom,
             SummonRandomAnimal, Guard, AddSpeed, KeepGuard, AddCure, ReduceHurt, ShareHurt, AttackReduceLifeMax, Thorn,
             AbsorbLife, ConnectHurt, Connect, AddLuck, Miss, AddAttackRatio, ReduceAttackRatio, Gold, AddCureRatio,
             AddGuardRatio, AddLifeMaxRatio, FightAgain, ExtraThorn, AddStrength, FeedRandomFruit, FreeRefresh50, Free,
             BlessDied, GetTree, Harm, AddMoneyOrFruit, EatAndGetTree, SelectItemOfType, SelectEquip,
             GetRandomDieAnimal, FeedOrangeTea, GetFlowerOrBadEgg, AddFixFighterProperty, DoubleAttackOrLife,
             AddAppointedValue, SellOverflowItem, RemoveAndSelectFighter, Dress, AddDressTimes,
             AddCharacterPropertyBuff, AddShopCharacterAttack, AddShopCharacterLife, SummonRandomAnimal11, Price,
             DoubleAttack, EnterMoneyHouse, EnterGambleHouse, FinishStory, WithdrawMoney, Bet, Spirit, MultiplySpirit,
             Blind, Weak, Cure, DoubleAttackAct, DuplicateCard, Tired, ReturnSpirit, GuardAttack, StealGuard,
             SubstituteConsume)

// Whom it does it to; `None` is the player or the side as a whole.
LANTERN_ENUM(ActObject, None, RandomOtherBagItem, RandomFruit, DownItem, UpItem, LeftItem, RightItem, DownAnimal,
             RandomFreeChick, UpFreeAnimal, LeftAndRightItem, CloseItem, SummonedFighter, FirstMarketItem, RandomWeapon,
             SelfItem, RandomOtherWeapon, WorstOtherWeapon, LastWeapon, FirstArmor, CloseItemForDestroy, RightAnimal,
             UpEquip, ItemsInTheLeft, AllItem, RandomOtherBagItemForDestroy, WorstWeaponForDestroy, AllRightWeapons,
             RandomHelmet, RandomThreeWeapons, ShadowItems, Helmets, LeftFreeAnimal, Weapons, BestBagItemForDestroy,
             BestWeaponForDestroy, RightItemForDestroy, RightTwoItems, RandomTwoSouls, RandomThreeSouls, DownWeapon,
             RightEquip, RandomTree, MarketItems, RowItem, RandomFish, RandomEgg, NonHeartSwordBagWeapons, HeartSwords,
             RandomRowHelmet, Random2Equip, RightWeapon, TopFreeAnimal, Random2OtherWeapon, OtherColumnEquip,
             OtherAnimals, AllEquips, LeftDownEquipSlot, LeftAndRightEquip, LeftUpSlot, LeftUpSlotUnderLevel4, Fruits,
             FrontEnemy, Self, RandomOtherTeammate, RandomTeammate, FrontTeammate, RandomEnemy, OtherTeammates,
             AllEnemies, RandomFighter, All, AllTeammates, BestLifeEnemy, SecondEnemy, SelectedFighter, NextTeammate,
             SelectedCard, DangerTeammate, DangerTeammates, TeammateAhead, BackEnemy, BestAttackTeammate, DieTeammates,
             AllTwistTrees, FighterItems, FighterWeapon, RandomOtherEquip, RandomOtherAnimal, AllAnimals, RandomAnimal,
             FirstAnimal, RandomFreeAnimal, RandomFighterEquip, ShopFruits, ShopItems, RandomOtherShopItem, DieAnimals,
             FirstFreeAnimal, RightFreeAnimal, RandomEatFruit, LeftAnimal, RandomOtherNoFreeShopItem,
             RandomShopCharacter, BadSpirits)

// When it fires.
LANTERN_ENUM(ConditionType, None, Fight, TurnStart, TurnEnd, TurnEndMoneyOver, TurnStartAndLiveLastBattle,
             TurnStartOnce, Sell, SellItem, Buy, BuyItem, Swallowed, TurnEndMultiple, TurnStartCount, TurnEndCount,
             TurnStartMultiple, Summon, Prepare, AfterAttack, SwallowHappen, Swallow, SpendMoneyMultiple, AnimalDie,
             Kill, BeforeAttack, Equip, RefreshCount, BuyMultiple, Refresh, RefreshFruit, BuyAnimal,
             SellItemOfAppointedType, BuyItemOfAppointedType, BeforeBreak, GetItemLife, OwnerGetAttack, ItemOverFlow,
             ItemOverFlowAndEquip, EatHappen, EatFood, FirstEatFood, TurnEatTimesLessThan, ImproveMultiple,
             TeammateDieMultiple, SellFruitMultiple, GetMedicine, EatMedicineMultiple, Activate, Slide, ItemSlide,
             DownItemSlide, TeammateFight, NoMedicineRefreshMoreThan, BeforeEatFirstMedicine, Hurt, SelectedFighter,
             GetGuard, GuardOther, ThornOther, BattleStart, BattleFinish, BeforeCure, TeammateHurt, BeforeTeammateHurt,
             Die, BeforeDie, BattleWin, TurnStart1, TurnStart2, TurnStart8, GetThorn, LoseLifeMultiple, TeammateDie,
             TurnEndAndEquip, TurnEndMoneyOverAndEquip, SwallowHappenAndEquip, TurnStartAndEquip, Improved, BeforeEat,
             BuyAnimalOrCharacter, OtherTeammateAttack, SellFruit, Dress, DressHappen, BeforeDress, SellCharacter,
             SkipTime, PassTime, ConsumeCard)

// The quantity that a formula reads.
LANTERN_ENUM(Variable, None, Turn, BreakAttack, BreakLife, DieNum, LeftTurn, SwallowedItemLevel, HeartSwordNum,
             SpendMoneyCount, PlayerMoney, PeachBuffAttack, PeachBuffLife, GetAttack, GetLife, LeftRefresh,
             SwallowedItemAttack, SwallowedItemLife, RandomOtherTeammateAttack, AppointedValueOfType,
             UnAppointedValueOfType, DieFighterAttack, FrontEnemyAttack, SelfItemAttack, BabyAmount,
             HeartSwordsTotalAttack, ColumnItemNum, SummonNum, SwallowedItemProperty, ImproveAmount, LeftBuy,
             LeftEatTimes, MarketLevel, BestTeammateAttack, BestTeammateLife, SummonBearAmount, WinLastBattle,
             EmptyEquipSlotNum, TotalSwallowNum, TurnSwallowNum, RandomNumberUnder6, BuyItemAttack, BuyItemLife,
             ShadowItemNum, BestArmorLife, BattleLose, StarItemNum, EmptyBagSlotNum, SaveMoney, TurnUseMoney,
             RightSlotsNum, RandomOtherItemID, Round, LifeMax, ItemLife, ItemAttack, TotalActivateTimes, Attack, Life,
             SlideDistance, DownItemAttack, TeammateHighestAttack, TeammateHighestLife, ItemProperty, SellItemProperty,
             FighterEatNum, AnimalLevelSum, AppointedValue, TradeFee, TurnSpendMoney, SellEffectNum,
             CharacterPropertyBuff, TotalDressNum, LoseGuard, Guard, GuardOther, Luck, TurnLoseLuck, Hurt, Thorn,
             TurnLoseLife, ThornOther, PlayedTimes, Boil)

}  // namespace lantern
