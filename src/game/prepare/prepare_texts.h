/*
 * Names the integer keys by which the layout code asks for wording, so that buttons, titles and
 * tips carry a number and the text itself can follow the chosen language.
 */
#pragma once

// The keys of the preparation screen's texts.
namespace lantern::game::prepare_text {

inline constexpr int kMarket = 110001000;
inline constexpr int kRefresh = 110001001;
inline constexpr int kLock = 110001002;
inline constexpr int kSell = 110001003;
inline constexpr int kFight = 110001004;
inline constexpr int kNotebook = 110001005;
inline constexpr int kBoard = 110001006;
inline constexpr int kCatalogue = 110001007;
inline constexpr int kMenu = 110001008;
inline constexpr int kLevel = 110001009;
inline constexpr int kEach = 110001010;
inline constexpr int kTopLevel = 110001011;
inline constexpr int kDay = 110001012;

// Each group starts at a new ten, which leaves numbers free for additions to the group before it.
inline constexpr int kResume = 110001020;
inline constexpr int kSettings = 110001021;
inline constexpr int kLeave = 110001022;
inline constexpr int kLeaveWarning = 110001023;

inline constexpr int kDebugToMarket = 110001030;
inline constexpr int kDebugToBag = 110001031;

// Tips have keys of their own beside those of the labels. Both are plain int, so the compiler
// accepts kSell where kSellTip is meant.
inline constexpr int kTeamTip = 110001040;
inline constexpr int kHeartsTip = 110001041;
inline constexpr int kWinsTip = 110001042;
inline constexpr int kDayTip = 110001043;
inline constexpr int kMoneyTip = 110001044;
inline constexpr int kLevelTip = 110001045;
inline constexpr int kCatalogueTip = 110001046;
inline constexpr int kMenuTip = 110001047;
inline constexpr int kMarketTip = 110001048;
inline constexpr int kPriceTip = 110001049;
inline constexpr int kRefreshTip = 110001050;
inline constexpr int kLockTip = 110001051;
inline constexpr int kSellTip = 110001052;
inline constexpr int kMerchantTip = 110001053;

}  // namespace lantern::game::prepare_text
