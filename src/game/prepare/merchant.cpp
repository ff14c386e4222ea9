/*
 * Animates the merchant and throws coins from the hand. The idle sway gives way to an eager pose
 * while the pointer is over the figure, and SellItem plays a single squash. ThrowCoins starts one
 * ThrowCoin routine per coin, which takes the coin from the pool and later gives it back. Coins in
 * flight are listed in `flyingCoins_`, so that OnDisable can return those whose routines were cut
 * short.
 */
#include "game/prepare/merchant.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "game/stage/audio_manager.h"
#include "game/stage/pool_manager.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

// An amount of 200 throws 50 coins with 5 chimes, at coins 0, 10, 20, 30 and 40.
constexpr int kMostCoins = 50;
constexpr int kCoinsPerChime = 10;
constexpr Vec2 kCoinImpulse = WorldUnits(0, 12);
constexpr float kCoinSpreadDegrees = 25;
constexpr Vec2 kOpenHand{0.14f, 0.34f};

}  // namespace

// The hand hangs on the merchant's own node and not on the body, so the sway does not move the
// point where coins appear.
Merchant::Merchant()
    : goldProducePos_(GetNode().Add("Hand").Anchored(kOpenHand)), merchantAnim_(GetNode().Attach<Animator>()) {
  // Pivoted at the bottom, so the feet stay put while the clips stretch and tilt the body.
  Node& body = GetNode().With<HitArea>().Add("Body").Stretched().Pivoted(kBottom).With<Image>("figures/merchant");
  merchantAnim_
      .Idle(Clip()
                .Scale(body, {{0, {1, 1}}, {1.4f, {0.99f, 1.025f}}, {2.8f, {1, 1}}})
                .Rotation(body, {{0, -1}, {1.4f, 1}, {2.8f, -1}})
                .BlendIn(0.15f)
                .Loop())
      .While("eager", Clip()
                          .Scale(body, {{0, {1.08f, 1.08f}}, {0.25f, {1.06f, 1.11f}}, {0.5f, {1.08f, 1.08f}}})
                          .Rotation(body, {{0, 4}})
                          .BlendIn(0.1f)
                          .Loop())
      .On("Sell", Clip()
                      .Scale(body, {{0, {1, 1}}, {0.1f, {1.12f, 0.86f}}, {0.25f, {0.96f, 1.14f}}, {0.45f, {1, 1}}})
                      .Rotation(body, {{0, 0}, {0.1f, 8}, {0.25f, -4}, {0.45f, 0}}));
}

void Merchant::SellItem() { merchantAnim_.SetTrigger("Sell"); }

void Merchant::OnPointerEnter(const PointerEvent&) { merchantAnim_.SetBool("eager", true); }

void Merchant::OnPointerExit(const PointerEvent&) { merchantAnim_.SetBool("eager", false); }

// The routines that would have returned these coins stop with the merchant.
void Merchant::OnDisable() {
  for (Node* coin : std::exchange(flyingCoins_, {})) PoolManager::Instance()->DestroyCoin(*coin);
}

Routine Merchant::ThrowCoins(int amount) {
  for (int i = 0; i < std::min(amount, kMostCoins); ++i) {
    if (i % kCoinsPerChime == 0) {
      PlaySound(SoundName::Coin);
      PoolManager::Instance()->PlayParticleEffectEvent(ParticleEffectType::AttackShine, 0,
                                                       goldProducePos_.WorldPosition(), false);
    }
    StartRoutine(ThrowCoin());
    co_await Seconds(RandomFloat(0.01f, 0.02f));
  }
}

Routine Merchant::ThrowCoin() {
  Node& coin = PoolManager::Instance()->GetCoin();
  flyingCoins_.push_back(&coin);
  coin.AtWorld(goldProducePos_.WorldPosition()).Scaled(RandomFloat(1.2f, 2));
  // A coin without a body gets no push and just waits out its time.
  if (Body* body = coin.Get<Body>()) {
    body->AddImpulse(TurnVector(kCoinImpulse, RandomFloat(-kCoinSpreadDegrees, kCoinSpreadDegrees)));
  }
  co_await Seconds(RandomFloat(0.3f, 0.4f));
  // Struck off the list before it goes back, so OnDisable cannot return it a second time.
  std::erase(flyingCoins_, &coin);
  PoolManager::Instance()->DestroyCoin(coin);
}

}  // namespace lantern::game
