// The analytics events that the profile's rules raise, each with its parameters in the agreed order.
#pragma once

#include <string>
#include <string_view>

struct CostumeData;
struct UnitData;

// A change of gold, gems or stamina by `delta`, which leaves `hold`. A delta of 0 is not reported.
void ReportMoney(std::string_view category, int delta, int hold);

void ReportCostume(const CostumeData& costume);
void ReportUnit(const UnitData& unit);
void ReportUnitPieces(const UnitData& unit, int delta, int hold);

// Spans one claim, so that its goods events and its achievement share a fresh id.
class AchievementClaim {
public:
    explicit AchievementClaim(std::string category);
    ~AchievementClaim();
    AchievementClaim(const AchievementClaim&) = delete;
    AchievementClaim& operator=(const AchievementClaim&) = delete;

    void Report(int number) const;

private:
    std::string category;
};
