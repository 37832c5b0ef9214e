// What each row of the MetaData table holds. A name stands for its first row where a list takes several.
#pragma once

struct MetaRow {
    enum : int {
        kStartingUnits = 0,
        kGoldPacks = 1,
        kNormalDraw1 = 7,
        kNormalDraw10,
        kSpecialDraw1,
        kSpecialDraw10,
        kDailyGoldDraw,
        kDailyAdvertDraw,
        kChallengeHotHours,
        kAdvertRewards,
        kAbilityRollPrice = 20,
        kReviewStage,
        kInterstitialStage,
        kStatResetPrice,
        kStartingWallet,
        kPieceExchange,
        kLadderStamina,
        kDailyAdvertSpecialDraw,
        kLadder3Stamina,
        kCount,
    };
    static constexpr int kGoldPackCount = 6;
    static constexpr int kAdvertRewardCount = 6;
};
