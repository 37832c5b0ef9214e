// The grade that windows show for a unit, which is its starting grade while none is set.
#pragma once

#include "data/data_manager_qd.h"
#include "profile/user_unit_info.h"

inline eGrade ShownGrade(const UserUnitInfo& unit) {
    return unit.grade == eGrade::Max ? unit.originGrade() : unit.grade;
}

inline const UnitGradeData& ShownGradeRow(const UserUnitInfo& unit) {
    return DataManagerQD::GetTable<UnitGradeData>().At(ToInt(ShownGrade(unit)));
}
