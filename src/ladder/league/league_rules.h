// What the league's windows agree on. A league's type is its number of rounds: 3, 5, 7 or 9.
// The three-team ladder shares the lineup and the series, and is told apart by the game type.
#pragma once

#include <string_view>

#include "profile/user_record.h"

struct UserMatchData;

namespace League {

// The type that is paid with the free daily entry or with energy; the others take a ticket of their own.
inline constexpr int kEnergyType = 3;

// Null when the table has no such type.
const UserMatchData* FindRow(int type);
// Throws instead.
const UserMatchData& Row(int type);

// The profile's count of that type's tickets; null for a type without tickets.
int* Tickets(int type);
int TicketCount(int type);
eMoneyType TicketGoods(int type);

// The lineup of the ladder or of the league, whichever is being played.
UserRecord::TeamList& TeamsInUse();
// Whether the lineup has that many teams, and a unit in every slot of them.
bool AreTeamsComplete(int count);

// A toast with the sound of a refusal.
void Refuse(std::string_view textKey, std::string_view sound);

}  // namespace League
