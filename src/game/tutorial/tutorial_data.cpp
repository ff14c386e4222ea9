/*
 * Finds tutorial steps by a linear search and loads them from JSON; a found pointer leads into
 * tutorialItemList, so changing that list can invalidate it.
 */
#include "game/tutorial/tutorial_data.h"

#include "model/json_forms.h"

namespace lantern::game {

const TutorialItem* TutorialData_SO::Find(int tutorialID) const {
  const auto found = std::ranges::find(tutorialItemList, tutorialID, &TutorialItem::tutorialID);
  return found == tutorialItemList.end() ? nullptr : &*found;
}

TutorialData_SO LoadTutorialData(const std::string& path) { return LoadJsonFile<TutorialData_SO>(path); }

}  // namespace lantern::game
