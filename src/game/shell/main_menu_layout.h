#pragma once

#include "game/widgets/kit.h"

namespace lantern::game {

struct MainMenuLayout {
  // A hanging scroll that presents a way to play. The whole of it is a button, with another at its foot.
  struct ModeScroll {
    Button& scroll;
    Button& play;
  };

  struct UserPanel {
    Node& root;
    Image& head;
    Label& userNameText;
    Label& scoreText;
    Button& editNameBt;
  };

  Node& fogGroup;
  Node& btGroup;
  ModeScroll story;
  ModeScroll ranked;
  UserPanel user;
  Button& dataBaseBt;
  Button& rankingListBt;
  Button& settingsBt;
  Button& exitBt;
  Node& socialmediaObj;
  Button& QQBt;
  Button& feedbackBt;
  Button& storePageBt;
};

MainMenuLayout BuildMainMenu(Node& root);

}  // namespace lantern::game
