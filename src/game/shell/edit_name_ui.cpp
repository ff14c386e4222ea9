#include "game/shell/edit_name_ui.h"

#include "game/services/client_manager.h"
#include "game/shell/shell_texts.h"
#include "game/stage/audio_manager.h"
#include "game/widgets/input_examine.h"

namespace lantern::game {

using namespace shell_text;

EditNameUI::EditNameUI()
    : dialog_(AddDialog(GetNode(), "Window", kChangeName, {1560, 900})),
      nameInputField_(AddNameInput(dialog_.frame, {0, 40})),
      refusal_(AddText(dialog_.frame, kNameRefused, {{0, -90}, {1200, 70}}, theme::kSmallText, theme::kVermilion)
                   .GetNode()) {
  AddText(dialog_.frame, kNamePrompt, {{0, 200}, {1200, 90}});
  AddButton(dialog_.frame, "Confirm", {{0, -240}, {560, 180}}, {.textKey = kConfirm, .style = ButtonStyle::Jade})
      .OnClick([this] { FinishEdit(); });
  nameInputField_.OnSubmit([this] { FinishEdit(); }).OnChange([this](const std::string&) { refusal_.Hide(); });
  dialog_.close.OnClick([this] { Close(); });
  dialog_.root.Show();
}

void EditNameUI::OnEnable() {
  refusal_.Hide();
  nameInputField_.SetText(ClientManager::Instance()->Saves().GetUserName()).Focus();
}

void EditNameUI::FinishEdit() {
  ClientManager& client = *ClientManager::Instance();
  if (!client.Server().TryConnect()) return;
  if (client.EditUserName(nameInputField_.Text())) {
    Close();
  } else {
    refusal_.Show();
    PlaySound(SoundName::Error);
  }
}

}  // namespace lantern::game
