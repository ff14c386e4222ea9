/*
 * Assembles the game's scene tree in one pass. BuildGame attaches the services, makes the layers
 * of the world and the overlay, fills them with views, and adds the scene manager at the end.
 * Order matters twice: a layer added later is drawn in front, and a component attached later can
 * reach those attached before it. Views, a set of node references, carries the layers from one
 * step to the next.
 */
#include "game/game.h"

#include "game/battle/battle_start_ui.h"
#include "game/battle/battle_ui.h"
#include "game/database/data_base_ui.h"
#include "game/prepare/cursor_manager.h"
#include "game/prepare/help_page_ui.h"
#include "game/prepare/prepare_ui.h"
#include "game/prepare/select_item_ui.h"
#include "game/prepare/targeting_arrow.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/shell/local_store.h"
#include "game/shell/main_menu_ui.h"
#include "game/shell/scene_manager.h"
#include "game/shell/settings_ui.h"
#include "game/shell/tap_tap_verify.h"
#include "game/shell/title_page_ui.h"
#include "game/shell/title_scene.h"
#include "game/stage/audio_manager.h"
#include "game/stage/camera_manager.h"
#include "game/stage/fighter_control.h"
#include "game/stage/pool_manager.h"
#include "game/stage/view_manager.h"
#include "game/story/event_board_ui.h"
#include "game/story/event_note_ui.h"
#include "game/story/event_story_ui.h"
#include "game/story/opening_story.h"
#include "game/story/story_event_manager.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/game_finish_ui.h"
#include "game/widgets/log_text.h"
#include "game/widgets/tool_tip_ui.h"
#include "game/widgets/window_fitting.h"

namespace lantern::game {
namespace {

Node& AddLayer(Node& parent, std::string name) { return parent.Add(std::move(name)).Stretched(); }

// They are made, woken and started in this order, so each may rely on those before it.
void AddServices(Node& services, const Config& config, std::optional<std::uint64_t> seed) {
  services.Add("Resources").Attach<ResourceManager>();
  services.Add("Client").Attach<ClientManager>(config);
  StoreClient& store = services.Add("Store").Attach<LocalStore>(config);
  services.Add("StoreLogin").Attach<TapTapVerify>(config, store);
  services.Add("Localization").Attach<LocalizationManager>();
  services.Add("Audio").Attach<AudioManager>();
  services.Add("Camera").Attach<CameraManager>();
  // The seed goes to no other service; an empty one is passed on as it is.
  services.Add("Commands").Attach<CommandCenter>(config, seed);
  services.Add("Campaign").Attach<CampaignManager>();
  services.Add("StoryEvents").Attach<StoryEventManager>(config.testEventType);
  services.Add("ReplyPlayer").Attach<ViewManager>();
}

// The layers of the views, from back to front. The camera moves those in the world.
Views AddViewLayers(Node& world, Node& overlay) {
  Node& titleScene = AddLayer(world, "TitleScene").Hide();
  Node& mainMenu = AddLayer(world, "MainMenu").Hide();
  Node& titlePage = AddLayer(world, "TitlePage").Hide();
  Node& prepare = AddLayer(world, "Prepare").Hide();
  Node& battle = AddLayer(world, "Battle").Hide();
  Node& database = AddLayer(world, "Database").Hide();
  // Added after the world's views, so the fighters stand in front of the prepare, battle and
  // database layers alike.
  world.Add("Fighters").Attach<FighterControl>();

  Node& storyPanel = AddLayer(overlay, "OpeningStory").Hide();
  Node& preparePanels = AddLayer(overlay, "PreparePanels").Hide();
  AddLayer(overlay, "BattleStart").Attach<BattleStartUI>();
  AddLayer(overlay, "Settings").Attach<SettingsUI>();
  Node& toolTips = AddLayer(overlay, "ToolTips");
  Node& tutorial = AddLayer(overlay, "Tutorial");
  // A tip that the pointer brings up is read over the tutorial's dim, frame and dialog; the battle result is not.
  toolTips.Attach<ToolTipUI>(AddLayer(overlay, "Tips"));
  AddLayer(overlay, "TargetingArrow").Attach<TargetingArrow>();
  AddLayer(overlay, "Cursor").Attach<CursorManager>();
  // The place of the tutorial's layer was fixed when it was added above. Attaching the component
  // here affects only the order of creation: the tooltip, arrow and cursor components already
  // exist.
  tutorial.Attach<TutorialUI>();
  // The pool's layer comes after the cursor's, so what it shows there is drawn in front of the
  // cursor.
  AddLayer(overlay, "Effects").Attach<PoolManager>();
  Node& covers = AddLayer(overlay, "Covers");
  // The order must follow the fields of Views, not the order of drawing: the title page comes
  // before the main menu here, though its layer was added after. All of them are nodes, so the
  // compiler accepts two swapped entries.
  return {titleScene, titlePage, mainMenu, prepare, preparePanels, battle, database, storyPanel, covers};
}

void FillViews(const Views& views, const Config& config) {
  BuildTitleScene(views.titleScene);
  views.titlePageUI.Attach<TitlePageUI>(config);
  views.mainMenuUI.Attach<MainMenuUI>(config);
  views.storyPanel.Attach<OpeningStory>();
  views.battleUI.Attach<BattleUI>();
  // The card that closes a game waits hidden over the battle screen, and leaves with it; nothing shows it yet.
  AddLayer(views.battleUI, "GameFinish").Hide().Attach<GameFinishUI>();
  views.databaseUI.Attach<DataBaseUI>();

  // The panels overlap in the order they are added, so the catalogue lies in front of the others.
  AddLayer(views.preparePanels, "Houses").Attach<EventStoryUI>();
  AddLayer(views.preparePanels, "EventBoard").Attach<EventBoardUI>();
  AddLayer(views.preparePanels, "Notebook").Attach<EventNoteUI>();
  AddLayer(views.preparePanels, "PickOne").Attach<SelectItemUI>();
  AddLayer(views.preparePanels, "Catalogue").Attach<HelpPageUI>();
  // Comes after the panels, which thus exist by the time PrepareUI is built and given their parent
  // layer.
  views.prepareUI.Attach<PrepareUI>(config, views.preparePanels);
}

}  // namespace

void BuildGame(Engine& engine, const Config& config, std::optional<std::uint64_t> seed) {
  engine::AdoptDefaultLogger();
  AddServices(engine.World().Add("Services"), config, seed);
  const Views views = AddViewLayers(engine.World(), engine.Overlay());
  FillViews(views, config);
  // Added after the covers, so it lies in front of them, and the error log in front of that.
  AddLayer(engine.Overlay(), "Window").Attach<WindowResize>();
  if (config.showErrorLog) AddLayer(engine.Overlay(), "ErrorLog").Attach<LogText>();
  // Last of all, since its start shows the first view.
  views.covers.Attach<SceneManager>(views);
}

}  // namespace lantern::game
