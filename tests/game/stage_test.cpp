/*
 * Feeds hand-made records to the ViewManager and checks how the stage plays them: where figures
 * stand, what they wear, which effects and sounds appear, and whether all of it returns to its
 * pools. The fixture starts a story, and its Begin helper finishes what is still playing before it
 * enters the first frame of the next record. Tests then advance game time and look at the lists of
 * FighterControl and at the shown children of PoolManager's nodes. Objects at rest in a pool are
 * hidden, so the shown ones are those in use.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/resource_manager.h"
#include "game/stage/audio_manager.h"
#include "game/stage/battle_grid.h"
#include "game/stage/fighter_coll.h"
#include "game/stage/fighter_control.h"
#include "game/stage/fighter_ui.h"
#include "game/stage/pool_manager.h"
#include "game/stage/sound_queue.h"
#include "game/stage/stands.h"
#include "game/stage/view_manager.h"
#include "harness/records.h"
#include "harness/test_game.h"
#include "model/settings.h"

namespace lantern::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Accepts a distance of less than one unit, which absorbs rounding, and adds the actual position
// to the message when a figure stands elsewhere.
MATCHER_P(IsAt, place, "") {
  const Vec2 at = arg->GetNode().WorldPosition();
  *result_listener << "at " << at.x << ", " << at.y;
  return glm::distance(at, place) < 1;
}

std::vector<Node*> ShownChildren(const Node& parent) {
  // A copy of the list, so removing the hidden ones leaves the parent's children alone.
  std::vector<Node*> shown = parent.Children();
  std::erase_if(shown, [](const Node* child) { return !child->IsShown(); });
  return shown;
}

class Stage : public testing::Test {
 protected:
  Stage() {
    game.StartStory();
    game.Wait(2);
  }

  // Stops in the record's first frame.
  void Begin(ViewData record) {
    // Plays earlier records to their end, so that the new one does not have to wait in the queue
    // behind them.
    game.PlayRecords();
    // The record was passed by value, so it can be moved from here while the caller goes on
    // changing and reusing its own.
    ViewManager::Instance()->TransferReply({std::move(record)});
    game.Step();
  }
  // Plays the start of the battle and a first record, then waits until the fighters have come to
  // rest, so that later movements and effects belong to the test.
  void OpenBattle(int fightersPerSide) {
    Begin(BattleStartRecord());
    Begin(BattleRecord(fightersPerSide));
    game.Wait(2);
  }
  std::vector<Node*> Playing(const std::string& effect) { return ShownChildren(*pools.GetNode().Find(effect)); }
  std::vector<std::string> FloatingTexts() { return TestGame::TextsOf(*pools.GetNode().Find("FloatingTexts")); }
  static Node& PartOf(const FighterUI* figure, const char* name) { return *figure->GetNode().Find(name); }
  static const std::string& MoveOf(const FighterUI* figure) {
    return PartOf(figure, "Flip").Get<Animator>()->StateName();
  }

  // Comes first because the members below are bound through Instance() when the fixture is built.
  TestGame game;
  PoolManager& pools = *PoolManager::Instance();
  // These two follow the live lists, so they change with each record. A test that wants to compare
  // with an earlier state has to copy the list.
  const std::vector<FighterUI*>& teammates = FighterControl::Instance()->teammates();
  const std::vector<FighterUI*>& enemies = FighterControl::Instance()->enemies();
};

TEST_F(Stage, TeammatesKeepTheirFiguresAndOnlyThoseWhoMoveArriveInACloud) {
  ViewData record = PreparationRecord();
  // Two teammates with the same id make it harder to tell which figure belongs to whom.
  record.teammatesAnim[2].fighterID = record.teammatesAnim[1].fighterID;  // twins
  Begin(record);
  game.Wait(2);
  const std::vector<FighterUI*> before = teammates;
  Begin(record);
  // Compares pointers: playing the same record again must keep the figures themselves, not make
  // equal ones.
  EXPECT_EQ(teammates, before);
  EXPECT_THAT(Playing("AppearCloud"), IsEmpty());

  std::swap(record.teammatesAnim[0].fighterID, record.teammatesAnim[1].fighterID);
  Begin(record);
  // With ids a, b, b the swap gives b, a, b. The first place takes the figure of the second, not
  // that of its twin in the third, which therefore stays put and gets no cloud.
  EXPECT_THAT(teammates, ElementsAre(before[1], before[0], before[2]));
  EXPECT_THAT(teammates, ElementsAre(IsAt(StandPosition(0)), IsAt(StandPosition(1)), IsAt(StandPosition(2))));
  EXPECT_EQ(Playing("AppearCloud").size(), 2);
  // Slots are numbered through the team, two to a teammate: the second slot of the second teammate
  // is 1 * 2 + 1 = 3.
  EXPECT_EQ(teammates[1]->equipSlots[1]->slotIndex, 3);
  EXPECT_EQ(teammates[1]->equipSlots[1]->itemID, record.playerEquipSlotsAnim[3].itemID);
}

TEST_F(Stage, AFigureWearsItsEquipmentAndShowsItsBuffs) {
  ViewData record = PreparationRecord(1);
  FighterAnimPiece& piece = record.teammatesAnim[0];
  const auto worn = [&](const char* part) { return PartOf(teammates[0], part).Get<Image>()->GetSprite(); };
  // Held by a shared pointer that the piece also gets, so shortening the list further down changes
  // the record too.
  const auto buffs = std::make_shared<std::vector<Buff>>(
      std::vector<Buff>{{BuffType::Strength, 1}, {BuffType::Luck, 9, false}, {BuffType::Thorn, 4}});
  piece.buffList = buffs;
  std::swap(piece.equipIds[0], piece.equipIds[1]);  // The kind of card decides, not its slot.
  Begin(record);
  EXPECT_EQ(worn("Helmet"), ResourceManager::Instance()->GetItemIcon(piece.equipIds[0]));
  EXPECT_EQ(worn("Weapon"), ResourceManager::Instance()->GetItemIcon(piece.equipIds[1]));
  EXPECT_EQ(MoveOf(teammates[0]), "hold");
  EXPECT_EQ(PartOf(teammates[0], "Flip").GetScale().x, 1);  // It turns left only for the battle.
  // The buff whose last value is false is not shown, which leaves two of three. Of those, strength
  // stands at 1 and gets no number, so "4" is the sole text.
  EXPECT_EQ(ShownChildren(PartOf(teammates[0], "Buffs")).size(), 2);
  EXPECT_THAT(TestGame::TextsOf(PartOf(teammates[0], "Buffs")), ElementsAre("4"));

  buffs->resize(1);
  // An id without a card leaves the hand empty and ends the holding pose. An unknown fighter gets
  // the default picture instead.
  piece.equipIds[1] = 987654;
  piece.fighterID = 424242;
  Begin(record);
  EXPECT_FALSE(worn("Weapon"));
  EXPECT_EQ(MoveOf(teammates[0]), "");
  EXPECT_EQ(ShownChildren(PartOf(teammates[0], "Buffs")).size(), 1);
  EXPECT_EQ(worn("Picture"), ResourceManager::Instance()->defaultFighter());
  // Takes the errors out and leaves the list empty. The unknown fighter is reported, the unknown
  // piece of equipment is not.
  EXPECT_THAT(std::exchange(game.errors, {}), ElementsAre("invalid id 424242"));
}

TEST_F(Stage, AFigureAnswersThePointerAndNeverStaysEnlargedOrHidden) {
  Begin(PreparationRecord(2));
  FighterUI* figure = teammates[0];
  const Vec2 sky{-300, 1000};
  game.MoveTo(figure->fighterColl);
  game.Wait(0.3f);
  EXPECT_FLOAT_EQ(PartOf(figure, "Hover").GetScale().x, 1.1f);
  // A click selects the figure, but being selected must not keep it enlarged once the pointer has
  // left.
  game.Click(figure->fighterColl);
  EXPECT_TRUE(figure->standby);
  game.MoveTo(sky);
  game.Wait(0.3f);
  EXPECT_FLOAT_EQ(PartOf(figure, "Hover").GetScale().x, 1);

  game.commands.clear();
  game.Press(figure->fighterColl);
  game.MoveTo(teammates[1]->fighterColl);
  EXPECT_FALSE(PartOf(figure, "Body").IsShown());
  // The controls are locked in the middle of a drag. The release must still bring the body back,
  // which the drag had hidden, but may no longer send a command.
  EventHandler::UpdateGameStateEvent(Gamestate::LockControl);
  game.Release(teammates[1]->fighterColl);
  EXPECT_TRUE(PartOf(figure, "Body").IsShown());
  EXPECT_THAT(game.commands, IsEmpty());
}

TEST_F(Stage, SurvivorsCloseRanksAndANewcomerAppearsInItsPlace) {
  OpenBattle(6);
  // The sixth fighter stands in the back row, 500 units up and 420 further out than the first. The
  // enemies' side mirrors this.
  EXPECT_THAT(teammates[5], IsAt(GetBattleFighterPos(0, true) + Vec2(420, 500)));
  EXPECT_THAT(enemies[5], IsAt(GetBattleFighterPos(0, false) + Vec2(-420, 500)));
  EXPECT_GT(teammates[0]->GetNode().WorldPosition().x, 0);
  EXPECT_EQ(PartOf(teammates[0], "Flip").GetScale().x, -1);
  EXPECT_EQ(PartOf(enemies[0], "Flip").GetScale().x, 1);
  // During a battle the teammates cannot be picked up, and their equipment slots are out of sight.
  EXPECT_TRUE(teammates[0]->fighterColl.disable);
  EXPECT_FALSE(teammates[0]->equipSlots[0]->GetNode().IsShown());

  FighterUI* second = enemies[1];
  ViewData record = BattleRecord(7);
  // Seven enemies without the first leave six: the five that were already there, each one place
  // further forward, and a new one at the end.
  record.enemiesAnim.erase(record.enemiesAnim.begin());
  Begin(record);
  EXPECT_EQ(enemies[0], second);
  // In the first frame the survivor is still on its way, while the newcomer already stands in its
  // place; 0.35 seconds later the survivor has arrived as well.
  EXPECT_THAT(second, testing::Not(IsAt(GetBattleFighterPos(0, false))));
  EXPECT_THAT(enemies[5], IsAt(GetBattleFighterPos(5, false)));
  game.Wait(0.35f);
  EXPECT_THAT(second, IsAt(GetBattleFighterPos(0, false)));
}

TEST_F(Stage, AnAttackerFromTheBackMeetsItsOpponentAndReturns) {
  OpenBattle(6);
  ViewData record = BattleRecord(6);
  record.teammatesAnim[5].animType = record.enemiesAnim[0].animType = AnimType::Attack;
  Begin(record);
  EXPECT_TRUE(game.GetEngine().GetCamera().IsShaking());
  // The camera shakes from the first frame, but the shine belongs to the moment when the two meet
  // and must not come early.
  EXPECT_THAT(Playing("AttackShine"), IsEmpty());
  game.Wait(0.35f);
  // One for each of the two attackers.
  EXPECT_EQ(Playing("AttackShine").size(), 2);
  const Node& attacker = PartOf(teammates[5], "Body");
  EXPECT_LT(glm::distance(attacker.WorldPosition(), PartOf(enemies[0], "Body").WorldPosition()), 500);
  game.Wait(1);
  EXPECT_LT(glm::distance(attacker.WorldPosition(), GetBattleFighterPos(5, true)), 1);
}

TEST_F(Stage, HarmFromAfarIsTracedToEachVictimAndABlockedBlowShowsAShield) {
  using enum AnimType;
  struct Case {
    std::array<AnimType, 2> blow;  // of the first teammate and the first enemy
    std::array<AnimType, 2> outcome;
    std::size_t streaks;
    std::size_t shields;
  };
  OpenBattle(2);
  // A shield needs an attack that leaves its target unhurt: in the third row both attack and just
  // the teammate suffers, so the enemy has blocked. In the last row the teammate is unhurt too,
  // but nobody attacked it. Streaks need a Harm in the record before; suffering alone draws none.
  for (const Case& c :
       {Case{{Harm, None}, {None, SufferHarm}, 1, 0}, Case{{None, None}, {None, SufferHarm}, 0, 0},
        Case{{Attack, Attack}, {SufferAttack, None}, 0, 1}, Case{{Attack, Attack}, {SufferAttack, SufferAttack}, 0, 0},
        Case{{Attack, None}, {None, SufferAttack}, 0, 0}}) {
    // Plays the blow and the outcome as two records in a row, since the effects depend on what the
    // record before has shown.
    for (const auto& [teammate, enemy] : {c.blow, c.outcome}) {
      ViewData record = BattleRecord(2);
      record.teammatesAnim[0].animType = teammate;
      record.enemiesAnim[0].animType = enemy;
      Begin(record);
    }
    ASSERT_EQ(Playing("Streaks").size(), c.streaks);
    ASSERT_EQ(Playing("Guard").size(), c.shields);
    for (const Node* shield : Playing("Guard"))
      EXPECT_LT(glm::distance(shield->WorldPosition(), enemies[0]->Chest()), 30);
    // Lets the effects run out, so that the next row counts from zero.
    game.Wait(2.5f);
  }
}

TEST_F(Stage, ASummonWithoutLifeHasABodyEvenOnAFigureThatDiedBefore) {
  OpenBattle(1);
  ViewData record = BattleRecord(1);
  record.enemiesAnim[0].life = 0;
  record.enemiesAnim[0].animType = AnimType::Die;
  Begin(record);
  // Copied from the dead enemy, so its life is still 0. The body must appear because it is
  // summoned, whatever its life says.
  FighterAnimPiece summon = record.enemiesAnim[0];
  summon.animType = AnimType::Summoned;
  // A different id makes it another fighter and not the dead one returning.
  ++summon.battleFighterID;
  record.enemiesAnim.clear();
  // The empty list sends the dead figure back to the pool, from where the summon can get it again.
  Begin(record);
  record.enemiesAnim = {summon};
  Begin(record);
  EXPECT_TRUE(enemies[0]->IsBodyShown());
  EXPECT_EQ(MoveOf(enemies[0]), "summoned");
}

TEST_F(Stage, AFigureThatDiedComesBackWholeFromThePoolOrFromRebirth) {
  OpenBattle(1);
  for (const AnimType death : {AnimType::SufferAttackToDeath, AnimType::Die}) {
    // Each kind of death is tried both ways: the same fighter alive again in the next record, or
    // its figure put into the pool and taken out.
    for (const bool throughThePool : {false, true}) {
      ViewData record = BattleRecord(1);
      record.enemiesAnim[0].animType = death;
      record.enemiesAnim[0].AnimNumber = 7;
      record.enemiesAnim[0].life = 0;
      Begin(record);
      // Builds a list with one "7" or with none: the fatal blow shows its damage, while plain
      // dying shows no number even though the piece carries one.
      EXPECT_EQ(FloatingTexts(), std::vector<std::string>(death == AnimType::Die ? 0 : 1, "7"));
      game.PlayRecords();
      FighterUI* figure = enemies[0];
      EXPECT_FALSE(figure->IsBodyShown());

      record.enemiesAnim.clear();
      if (throughThePool) Begin(record);
      Begin(BattleRecord(1));
      // The checks below mean something only if it is the same figure, with all that its death had
      // changed.
      ASSERT_EQ(enemies[0], figure);
      EXPECT_TRUE(PartOf(figure, "Body").IsShown());
      EXPECT_TRUE(PartOf(figure, "Data").IsShown());
      EXPECT_FALSE(PartOf(figure, "Trail").IsShown());
      EXPECT_EQ(PartOf(figure, "Ghost").Alpha(), 0);
      EXPECT_LT(glm::distance(PartOf(figure, "Body").WorldPosition(), GetBattleFighterPos(0, false)), 1);
    }
  }
}

TEST_F(Stage, AFighterThrownOutTrailsPuffsForTwoBeatsAndLetsTheLastFade) {
  OpenBattle(1);
  EventHandler::CallSetAnimSpeedEvent(2);
  ViewData record = BattleRecord(1);
  record.enemiesAnim[0].animType = AnimType::SufferAttackToDeath;
  record.enemiesAnim[0].AnimNumber = 7;
  record.enemiesAnim[0].life = 0;
  Begin(record);
  const Node& trail = PartOf(enemies[0], "Trail");
  const auto puffs = [&] { return trail.Get<ParticleEmitter>()->ParticleCount(); };
  // At double speed the two beats take one second, so at 0.9 seconds puffs are still being made.
  game.Wait(0.9f);
  EXPECT_TRUE(trail.IsShown());
  EXPECT_GT(puffs(), 0);
  game.Wait(0.7f);  // it stopped at 2 / 2 seconds
  EXPECT_TRUE(trail.IsShown());
  EXPECT_EQ(puffs(), 0);
  // The node is put away about two seconds after the start, some time after its last puff has
  // gone.
  game.Wait(0.5f);
  EXPECT_FALSE(trail.IsShown());
}

TEST_F(Stage, NothingOutlastsARunThatIsLeft) {
  OpenBattle(8);
  ViewData record = BattleRecord(8);
  record.enemiesAnim[0].animType = AnimType::SufferAttackToDeath;
  record.enemiesAnim[0].AnimNumber = 7;
  Begin(record);
  // Makes sure that an effect is really running when the run is left.
  ASSERT_THAT(Playing("Bleed"), testing::SizeIs(1));
  PrepareUI::Instance()->EscToMainMenu();
  // Switches the fighters on again, so that an empty list means the figures are gone and not
  // merely out of sight.
  FighterControl::Instance()->SetFightersActive(true);
  EXPECT_THAT(ShownChildren(game.Find("Fighters/Figures")), IsEmpty());
  EXPECT_THAT(Playing("Bleed"), IsEmpty());
  EXPECT_THAT(FloatingTexts(), IsEmpty());
  game.Wait(2);  // Nor is anything released a second time.
}

TEST_F(Stage, NothingIsCreatedOnceThePoolsAreWarm) {
  std::vector<ViewData> round{BattleStartRecord()};
  for (int type = 0; type <= static_cast<int>(AnimType::SellOverflowItem); ++type) {
    // The sides change between 8, 7 and 6 fighters, so figures keep going to the pool and coming
    // back. With at least six enemies, index 4 is always valid.
    ViewData& record = round.emplace_back(BattleRecord(8 - type % 3));
    for (FighterAnimPiece* piece : {&record.teammatesAnim[0], &record.enemiesAnim[4]}) {
      piece->animType = static_cast<AnimType>(type);
      // Some animations read this number as a card's id, so it is given one that exists.
      piece->AnimNumber = Settings::MeatID;
    }
  }
  // The way back to the preparation, and then a smaller team and market, belong to the round as
  // well.
  round.emplace_back(PreparationRecord()).reply = Reply::ReturnToPrepareUI;
  round.emplace_back(PreparationRecord(1)).marketSlotsAnim.resize(3);
  ViewManager& player = *ViewManager::Instance();
  player.TransferReply(round);
  game.PlayRecords();
  // Gives the last effects time to return to their pools before the nodes are counted.
  game.Wait(2);

  const int warm = game.CountNodes();
  // Plays the same round again and compares the count at every third step, so an object that is
  // created and removed within the round can be noticed too.
  for (player.TransferReply(round); !player.IsIdle(); game.Step(3)) ASSERT_EQ(game.CountNodes(), warm);
}

// The summon that found no room shows, beside the notice, the card that would have come.
TEST_F(Stage, ASummonWithoutRoomSaysSoAndShowsWhatWouldHaveCome) {
  OpenBattle(3);
  ViewData record = BattleRecord(3);
  record.teammatesAnim[1].animType = AnimType::SummonNoSpace;
  // For this animation the number is the id of the card that was to be summoned.
  record.teammatesAnim[1].AnimNumber = Settings::MeatID;
  Begin(record);
  EXPECT_THAT(FloatingTexts(), ElementsAre(Enums::GetNoticeText(NoticeType::NoSpace)));
  ASSERT_EQ(Playing("UsedItems").size(), 1);
  EXPECT_EQ(Playing("UsedItems")[0]->GetInChildren<Image>()->GetSprite(),
            ResourceManager::Instance()->GetItemIcon(Settings::MeatID));
}

TEST_F(Stage, AChangeMessageSaysWhatWasGained) {
  struct Case {
    int number;
    AnimType type;
    std::string text;
    Sprite icon;
  };
  const std::string mourn = Enums::GetTermDes(72)->name;
  // An amount of 0 leaves out the number but keeps the icon, or the term's name for an effect that
  // has one. An amount of -1 for next turn's money leaves both text and icon empty.
  for (const Case& c :
       {Case{3, AnimType::AddItemAttack, "+3", "ui/badge_attack"},
        Case{2, AnimType::GainMoneyNextTurn, "Next turn +2", "ui/coin"},
        Case{0, AnimType::TeammateDieActivate, mourn + " ", {}}, Case{0, AnimType::AddFighterLife, "", "ui/badge_life"},
        Case{-1, AnimType::GainMoneyNextTurn, "", {}}}) {
    pools.CallItemChangedMessage(c.number, c.type, {0, 0});
    ASSERT_EQ(Playing("FloatingTexts").size(), 1);
    const Node& message = *Playing("FloatingTexts")[0];
    EXPECT_EQ(message.GetInChildren<Label>()->Text(), c.text);
    EXPECT_EQ(message.Find("Picture")->Get<Image>()->GetSprite(), c.icon);
    // The message has to be back in its pool by then, because the next row expects to find exactly
    // one.
    game.Wait(0.45f);
  }
}

TEST_F(Stage, FloatingTextsStayOnTheScreenAndOffEachOther) {
  // All are asked for at the same point near the top right corner, so they have to be moved both
  // inward and apart.
  for (int i = 0; i < 3; ++i) pools.CallFlyTextEvent("Not enough money", {1900, 1100});
  pools.CallDamageEffectEvent(1000, {1900, 1100});
  const Rect screen = game.GetEngine().Overlay().ScreenBounds();
  std::vector<Rect> taken;
  for (const Node* text : Playing("FloatingTexts")) {
    const Rect bounds = text->ScreenBounds();
    // A rectangle that equals its intersection with the screen lies wholly inside it.
    EXPECT_EQ(bounds.Intersection(screen), bounds);
    // Neighbouring texts may overlap by just under 15 units in height.
    for (const Rect& other : taken) EXPECT_LT(bounds.Intersection(other).Size().y, 15);
    taken.push_back(bounds);
  }
  EXPECT_EQ(taken.size(), 4);
}

TEST_F(Stage, ADamageNumberKeepsOffTheBadgesOfTheRowAbove) {
  OpenBattle(8);
  ViewData record = BattleRecord(8);
  record.enemiesAnim[0].animType = AnimType::SufferAttack;
  Begin(record);
  game.Wait(0.2f);
  game.Screenshot("crowded_battle");
  const Rect number = Playing("FloatingTexts").at(0)->ScreenBounds();
  // Index 4 stands behind index 0. The number has to fit into the gap between the two, at least 80
  // units from its centre to the badges above and clear of the victim's own badges below.
  EXPECT_LT(number.Center().y + 80, enemies[4]->BadgeBounds().min.y);
  EXPECT_GT(number.min.y, enemies[0]->BadgeBounds().max.y);
}

// Hats reach past the feet of the row behind, so that row's numbers have to clear them; they stay as large as the
// numbers of the front row.
TEST_F(Stage, TheNumbersOfTheRowBehindKeepOffTheHatsInFrontOfThemInAnyWindow) {
  OpenBattle(8);
  const auto heads = [](const FighterUI* figure) {
    std::vector<Rect> parts{PartOf(figure, "Picture").ScreenBounds()};
    const Node& helmet = PartOf(figure, "Helmet");
    // The helmet's node exists on a bare head too, so it counts only when it has a sprite.
    if (helmet.Get<Image>()->GetSprite()) parts.push_back(helmet.ScreenBounds());
    return parts;
  };
  // Covers narrow, common and very wide shapes, since the layout depends on the proportions of the
  // window as well as on its size.
  for (const PixelSize window : {PixelSize(1280, 720), PixelSize(1280, 960), PixelSize(1920, 1080),
                                 PixelSize(2560, 1080), PixelSize(3440, 1440), PixelSize(3840, 2160)}) {
    const std::string size = fmt::format("{}x{}", window.x, window.y);
    game.GetEngine().GetWindow().SetResolution(window, false);
    game.Wait(1);
    game.Screenshot("two_rows_" + size);
    for (const std::vector<FighterUI*>* side : {&teammates, &enemies}) {
      ASSERT_EQ(side->size(), 8);
      for (std::size_t back = 4; back < 8; ++back) {
        const Rect numbers = (*side)[back]->BadgeBounds();
        // Four fighters stand in a row, so back - 4 is the one in front in the same column.
        EXPECT_EQ(numbers.Size(), (*side)[back - 4]->BadgeBounds().Size()) << size;
        for (std::size_t front = 0; front < 4; ++front) {
          for (const Rect& head : heads((*side)[front])) {
            const Vec2 overlap = numbers.Intersection(head).Size();
            // Touching is allowed: there is an overlap only if both width and height are above
            // zero.
            EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0) << size << ": " << back << " over " << front;
          }
        }
      }
    }
  }
}

TEST_F(Stage, NotebookObjectsGoBackToThePoolOfTheirTag) {
  Node& line = pools.GetNoteLine();
  Node& enemy = pools.GetNoteEnemy();
  Node& slot = pools.GetNoteSlot();
  // Shares the parent of the pooled objects but comes from no pool, so DestroyNoteObj has to leave
  // it alone.
  Node& stranger = line.Parent()->Add("Stranger");
  for (Node* object : {&line, &enemy, &slot, &stranger}) pools.DestroyNoteObj(*object);
  EXPECT_THAT(ShownChildren(*line.Parent()), ElementsAre(&stranger));
  EXPECT_EQ(&pools.GetNoteSlot(), &slot);
  EXPECT_EQ(&pools.GetNoteLine(), &line);
  // Taking an object out puts it behind its siblings, so the order is that of the requests, slot
  // before line, and not that of creation.
  EXPECT_THAT(ShownChildren(*line.Parent()), ElementsAre(&stranger, &slot, &line));
}

TEST_F(Stage, ARepeatedSoundRestartsAndOthersOverlap) {
  const SoundQueue& queue = *pools.GetNode().GetInChildren<SoundQueue>();
  PlaySound(SoundName::Gong);
  game.Wait(10);
  // The first gong has ended and its source is idle again, which gives the full count to reckon
  // from.
  ASSERT_EQ(queue.IdleCount(), 20);

  PlaySound(SoundName::Gong);
  PlaySound(SoundName::Gong);
  // Two gongs in a row take one source, as the second restarts the first.
  EXPECT_EQ(queue.IdleCount(), 19);
  // Coin and gong alternate, beginning with the coin, so no sound follows itself and each takes a
  // source of its own: 19 - 18 = 1.
  for (int i = 0; i < 18; ++i) PlaySound(i % 2 ? SoundName::Gong : SoundName::Coin);
  EXPECT_EQ(queue.IdleCount(), 1);
  PlaySound(SoundName::Coin);
  // The coin takes the last idle source, upon which the queue grows by 20; once all have ended, 40
  // are idle.
  EXPECT_EQ(queue.IdleCount(), 20);
  game.Wait(10);
  EXPECT_EQ(queue.IdleCount(), 40);

  // Each takes its own pitch from the list's range.
  std::set<float> pitches;
  for (const PlayedSound& played : game.GetEngine().GetMixer().History()) {
    if (played.clip != "coin") continue;
    EXPECT_THAT(played.pitch, testing::AllOf(testing::Ge(0.95f), testing::Le(1.08f)));
    EXPECT_FLOAT_EQ(played.volume, 0.7f);
    pitches.insert(played.pitch);
  }
  // Ten coins were played above. The pitches are spread over a range, so a few may coincide, but
  // more than five must differ.
  EXPECT_GT(pitches.size(), 5u);
}

}  // namespace
}  // namespace lantern::test
