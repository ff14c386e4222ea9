#pragma once

#include <string>

#include "model/chance.h"
#include "model/content.h"

namespace lantern::autoplay {

// Makes the opponents of every story anew. Runs are played from scratch, the teams that fought in them are ranked by
// battles against others of the same turn, and each hard level takes its teams from its own band of that ranking.
OpponentLists MakeOpponentLists(const Content& content, Random& random);

// One team to a line, so that a change shows which teams it touched. Throws `DataError`.
void WriteOpponentLists(const OpponentLists& lists, const std::string& dataFolder);

}  // namespace lantern::autoplay
