#pragma once

// From a side to a team record and back.

#include <string_view>

#include "model/team_data.h"
#include "model/user_records.h"

namespace lantern {

class CloudHandler;

// What a team without an owner is called.
inline constexpr std::string_view kNamelessTeam = "江湖杂鱼";

// The player's side as it stands, with cards of its own, dated today. `user` may be null.
TeamData CaptureTeam(const CloudHandler& run, const UserData* user);

// Replaces a side by the team of a record. Every card is copied, so no battle can alter the record.
void GenerateFightersByTeamData(CloudHandler& run, const TeamData& teamData, bool site);

}  // namespace lantern
