#pragma once

#include "game/widgets/kit.h"

namespace lantern::game {

struct TitlePageLayout {
  // A group of characters, with its places on the screen and off to the side.
  struct Cast {
    Node& node;
    Vec2 onScreen;
    Vec2 aside;
  };

  Node& fogGroup;
  Cast leftCharacters;
  Cast rightCharacters;
  Node& titlePageGroup;
  Node& uiGroup;
  Label& versionText;
  Button& startGameBt;
  Button& tapLoginBt;
  Button& settingsBt;
  Button& qqBt;
  Button& feedBackBt;
  Button& discordBt;
  Button& tapWishListBt;
  // Why the store has stopped play: our own line, and under it the store's words.
  struct Refusal {
    Node& root;
    Label& heading;
    Label& storeText;
  } refusal;
};

TitlePageLayout BuildTitlePage(Node& root);
// Fits the refusal's panel to the store's words that its label holds.
void ArrangeRefusal(const TitlePageLayout::Refusal& refusal);

}  // namespace lantern::game
