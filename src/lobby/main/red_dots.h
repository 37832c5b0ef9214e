// Whether something waits behind each of the lobby's feature buttons. Nothing is claimed by asking.
#pragma once

#include "engine/core/date_time.h"

class UserInfo;

bool HasMemberWithoutAbility(UserInfo& profile);
bool HasAdsTimeReward(UserInfo& profile, DateTime now);
bool HasLeaderboardReward(UserInfo& profile);
bool HasCollectionToClaim(UserInfo& profile);
bool HasMissionToClaim(UserInfo& profile);
bool HasAttendanceToClaim(UserInfo& profile, DateTime now);
