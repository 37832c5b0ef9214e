// The first step of the rules that offer goods for watching an advert.
#pragma once

// Whether a rewarded advert can be shown now. When not, the player is told so, unless the caller is only checking.
bool RequireRewardAd(bool isOnlyCheck);
