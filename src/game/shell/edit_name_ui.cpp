#include "game/shell/edit_name_ui.h"

#include "game/services/client_manager.h"
#include "game/shell/shell_texts.h"
#include "game/widgets/input_examine.h"

namespace lantern::game {

using namespace shell_text;

EditNameUI::EditNameUI()
    : dialog_(AddDialog(GetNode(), "Window", kChangeName, {1560, 900})),
      nameInputField_(AddNameInput(dialog_.frame, {0, 40})) {
  AddText(dialog_.frame, kNamePrompt, {{0, 200}, {1200, 90}});
  AddButton(dialog_.frame, "Confirm", {{0, -240}, {560, 180}}, {.textKey = kConfirm, .style = ButtonStyle::Jade})
      .OnClick([this] { FinishEdit(); });
  nameInputField_.OnSubmit([this] { FinishEdit(); });
  dialog_.close.OnClick([this] { Close(); });
  dialog_.root.Show();
}

void EditNameUI::OnEnable() { nameInputField_.SetText(ClientManager::Instance()->Saves().GetUserName()).Focus(); }

void EditNameUI::FinishEdit() {
  ClientManager& client = *ClientManager::Instance();
  if (!client.Server().TryConnect()) return;
  // A name that cannot be sent is dropped; the menu goes on showing the one the server holds.
  client.EditUserName(nameInputField_.Text());
  Close();
}

}  // namespace lantern::game
