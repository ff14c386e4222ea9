#pragma once

#include <string>

#include "model/content.h"
#include "support/files.h"

namespace lantern::test {

inline std::string ShippedFolder() { return SourcePath("assets/data").string(); }

// The cards, dialogs and stories that the game ships with.
inline const Content& Shipped() {
  static const Content content = LoadContent(ShippedFolder());
  return content;
}

inline OpponentLists ShippedOpponents() { return LoadOpponentLists(ShippedFolder(), Shipped().characterStoryData); }

// Rows of the item table that are no cards, and only give a keyword its explanation.
inline bool IsGlossaryEntry(const ItemDetails& row) { return row.level < 0; }

}  // namespace lantern::test
