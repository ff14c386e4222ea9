#include "game/shell/edit_name_ui.h"

#include "game/services/client_manager.h"
#include "game/services/localization.h"
#include "game/shell/shell_texts.h"
#include "game/stage/audio_manager.h"
#include "game/widgets/input_examine.h"

namespace lantern::game {

using namespace shell_text;

EditNameUI::EditNameUI()
    : dialog_(AddDialog(GetNode(), "Window", kChangeName, {1560, 900})),
      nameInputField_(AddNameInput(dialog_.frame, {0, 40})),
      refusal_(AddLabel(dialog_.frame, {{0, -95}, {1300, 80}}, theme::kBodyText, theme::kVermilion)) {
  AddText(dialog_.frame, kNamePrompt, {{0, 200}, {1200, 90}});
  AddButton(dialog_.frame, "Confirm", {{0, -240}, {560, 180}}, {.textKey = kConfirm, .style = ButtonStyle::Jade})
      .OnClick([this] { FinishEdit(); });
  nameInputField_.OnSubmit([this] { FinishEdit(); }).OnChange([this](const std::string&) { refusal_.SetText(""); });
  dialog_.close.OnClick([this] { Close(); });
  dialog_.root.Show();
}

void EditNameUI::OnEnable() {
  nameInputField_.SetText(ClientManager::Instance()->Saves().GetUserName()).Focus();
  refusal_.SetText("");
}

// A name that cannot be sent is refused before anything is sent, and the window stays for another.
void EditNameUI::FinishEdit() {
  ClientManager& client = *ClientManager::Instance();
  const std::string name = nameInputField_.Text();
  if (const NameFault fault = ExamineName(name, client.Server().WordFilter()); fault != NameFault::None) {
    refusal_.SetText(LocalText(RefusalTextOf(fault)));
    nameInputField_.Focus();  // The confirm button took the keys; they go back to the name, to be mended.
    PlaySound(SoundName::Error);
    return;
  }
  if (!client.Server().TryConnect()) return;
  client.EditUserName(name);
  Close();
}

}  // namespace lantern::game
