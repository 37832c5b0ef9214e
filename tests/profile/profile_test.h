// A new player's profile on the shipped tables but a small wardrobe, with recorded analytics,
// in a zone nine hours ahead of UTC.
#pragma once

#include <gmock/gmock.h>

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "engine/io/preferences.h"
#include "engine/io/wall_clock.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"
#include "support/engine_test.h"
#include "support/recorded_analytics.h"

using testing::ElementsAre;
using testing::IsEmpty;

inline void PrintTo(const MoneyInfo& money, std::ostream* out) {
    for (const MoneyEntry& entry : money.GetValueDic()) {
        *out << "[" << NameOf(entry.type) << " " << entry.sub << " x" << entry.count << "]";
    }
}

class ProfileTest : public EngineTest {
protected:
    ProfileTest() {
        DataManagerQD::Load();
        UseSmallWardrobe();
        EXPECT_TRUE(Service<WallClock>().SetTimeZone("Asia/Seoul"));
        At("03/04/2025 12:00:00");  // a Tuesday
        Game().Load();
    }

    static GameManager& Game() { return GameManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
    static UserInfo& Profile() { return Game().userInfo(); }
    static UserUnitInfo& Unit(int idx) { return *Profile().GetUnitInfo(idx); }
    static int Starter(ePositionType position) { return Data().meta_initMemberIdxList[ToInt(position)]; }

    // The first unit of that position that the player does not own.
    static UserUnitInfo& Unowned(ePositionType position) {
        int idx = 0;
        while (Unit(idx).isOwned || Unit(idx).positionType() != position) ++idx;
        return Unit(idx);
    }

    template <class Row>
    static const Row& RowAt(int position) {
        return DataManagerQD::GetTable<Row>().At(position);
    }

    // Puts the test's own rows in place of a table; once `DataManager` exists, only of one that it does not index.
    template <class Row>
    static void UseTable(std::vector<Row> rows) {
        GameTables tables = DataManagerQD::Tables();
        tables.Set(std::move(rows));
        DataManagerQD::SetTables(std::move(tables));
    }

    // Costume n goes on part n, for 100 gold or gems. Every base set is the hair, the top and the bottom.
    static void UseSmallWardrobe() {
        std::vector<CostumeData> costumes;
        for (const eCostumePartsType part : MembersOf<eCostumePartsType>()) {
            CostumeData& row = costumes.emplace_back();
            row.idx = ToInt(part);
            row.Key = row.PartsType = NameOf(part);
            row.BuyMoneyType = row.idx % 2 ? eMoneyType::GEM : eMoneyType::GOLD;
            row.BuyMoneyValue = 100;
        }
        CostumeSetData set;
        set.Cos_Hair = "HAIR";
        set.Cos_Outfit_Top = "OUTFIT_TOP";
        set.Cos_Outfit_Bot = "OUTFIT_BOT";
        UseTable(costumes);
        UseTable(std::vector(DataManagerQD::GetTable<UnitData>().Count(), set));
    }

    // Sets the device's clock and answers the game clock.
    static DateTime At(std::string_view localTime) {
        Service<WallClock>().SetLocalNow(DateTime::Parse(localTime).value());
        return Game().Now();
    }

    static void SetWallet(int gold, int gems) {
        Profile().gold = gold;
        Profile().gem = gems;
    }

    RecordedAnalytics& analytics = Engine::Get().Provide<AnalyticsService>(std::make_unique<RecordedAnalytics>());
};
