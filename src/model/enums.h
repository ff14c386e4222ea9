/*
 * Gives the rules and the screens their shared sets of named values. Most are made by
 * LANTERN_ENUM, and in some the order carries meaning: DescribeBuff works out text keys from a
 * buff's distance to Luck, and GetSiteEmblem puts the number of a Site into a picture's name.
 * Inserting or moving an entry there changes which text or picture turns up, and a BuffType added
 * at the end needs the next pair of texts. Language has its numbers written out instead, because
 * they come from the system.
 */
#pragma once

#include "model/fields.h"

namespace lantern {

// A card can have several of these at once: GetTypeText takes a list of them and joins one symbol
// for each, in the list's order.
LANTERN_ENUM(ItemType, Character, Weapon, Helmet, Animal, Other, Tree, Fruit, Wine, Food, Task, Egg, Fish)

LANTERN_ENUM(SlotType, None, PlayerBag, Market, Equipment, Character, Collection, Task, Battle, FoodSlot)

// The family a card belongs to. A run deals only the cards of its own sites and of none.
LANTERN_ENUM(Site, None, Eat, Death, Gold, Opera, Battle, Tech)

LANTERN_ENUM(Stability, Stable, Consume, Destroy)

// The kind of a view record.
LANTERN_ENUM(Reply, None, NewRound, BattleStart, BattleFinish, LoseGame, WinGame, ManualRefreshMarket, Sell, Buy, Move,
             ActivateSoul, Summon, Remove, RefreshBattleFighterID, Wait, SelectItem, MoneyChange, ResetFightersQueue,
             LoadDataBase, AddMoney, StartPlayerTurn, SubstituteTeammate, Error, ReturnToPrepareUI, DayNightChange,
             BurnTask, EnterMoneyHouse, EnterGambleHouse, FinishStory)

// What a fighter or a slot plays in one step.
LANTERN_ENUM(AnimType, None, Attack, SufferAttack, SufferAttackToDeath, Eat, Change, AddItemAttack, AddItemLife,
             Swallowed, SlideLeft, EndSlide, Summoned, GetItem, AddFighterAttack, AddFighterLife, Feed, Die, Harm,
             SufferHarm, GainMoney, GainMoneyNextTurn, AddPrepareTimes, GainExp, GrowActivate, SettleActivate,
             DieActivate, TeammateDieActivate, PrepareActivate, SummonNoSpace, SellOverflowItem)

LANTERN_ENUM(BuffType, Strength, Blind, DoubleAttack, Tired, Luck, Gold, Thorn, ShareMedicine)

LANTERN_ENUM(NoticeType, NotEnoughMoney, NoSpace, InvalidType, NoObject, NoConnect, OldVersion, NoCloudTeamData,
             NoTeamData, UnfinishedFunction, NoEnergy, NoAppointedItem, NoItem, UnfinishedEvent, UnfinishedSelection,
             NoNoteItem, GambleWin, GambleFail)

LANTERN_ENUM(EventType, None, FeedLand, FeedMountain, FeedViolence, Search, Refresh, Gamble, BuyTeammate, FreeItems,
             Reward, Upgrade, Bank)

LANTERN_ENUM(EventOption, Feed, Gamble2, Gamble5, Submit, Continue, ImproveBattleReward, ImproveWorkReward, Pay,
             Refresh, Upgrade, TakeAndContinue, Save, Withdraw, Recruit)

LANTERN_ENUM(DisplayMode, FullScreen, Window)

LANTERN_ENUM(GamePlatform, Steam, TapTap)

LANTERN_ENUM(SoundName, None, Attack, TouchCard, BattleBGM, PrepareBGM, BattleEnd, Coin, RefreshMarket, Eat, Change,
             Equip, Paper, Click, Blood, AirBubble, BellRing, BattleFinish, StoryBGM, Gong, Error, DrumBeat, Write0,
             Write1, Door, Luggage, MoveOn, BurnItem, RollDice)

// A system-language number. Every language but the two Chinese ones shows English.
enum class Language : int { Chinese = 6, English = 10, ChineseSimplified = 40 };

// Chinese and ChineseSimplified are separate values, so a comparison with one would miss the
// other. DescribeBuff uses this to choose between the buffs' own texts and the table. A number
// outside the enum counts as not Chinese.
constexpr bool IsChinese(Language language) {
  return language == Language::Chinese || language == Language::ChineseSimplified;
}

}  // namespace lantern
