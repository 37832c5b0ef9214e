/*
 * Translates an outfit between named costume keys and the list of table rows that is saved.
 * `kParts` maps each part number to its string member, so loops and `operator[]` reach the members
 * by position. That order is also the order of the saved lists, so moving an entry would put saved
 * costumes on the wrong parts.
 */
#include "profile/wearing_costume_info.h"

#include <algorithm>
#include <array>

#include "data/data_manager.h"

namespace {

using Set = WearingCostumeInfo;

// In the order of eCostumePartsType.
constexpr std::array<std::string Set::*, kCostumePartCount> kParts = {
    &Set::Cos_Hair,      &Set::Cos_Outfit_Top, &Set::Cos_Outfit_Bot, &Set::Cos_Outfit_One,   &Set::Cos_Acc_Shoes,
    &Set::Cos_Acc_Socks, &Set::Cos_Acc_Brace,  &Set::Cos_Acc_Knee,   &Set::Cos_Acc_Sleeve_l, &Set::Cos_Acc_Sleeve_r,
    &Set::Cos_Acc_Hat,   &Set::Cos_Acc_Face,   &Set::Cos_Acc_Back,   &Set::Cos_Acc_Hair,     &Set::Cos_Acc_Neck,
    &Set::Cos_Acc_Hand,  &Set::Cos_Acc_Ear,
};

}  // namespace

void WearingCostumeInfo::SetBaseCostumeInfo(int UnitIdx) {
    const CostumeSetData* set = DataManagerQD::GetTable<CostumeSetData>().Find(UnitIdx);
    if (!set) return;
    const auto keys = set->Keys();
    // Copied by position, so `Keys()` has to give the keys in the order of `kParts`.
    for (size_t part = 0; part < kParts.size(); ++part) this->*kParts[part] = keys[part];
}

std::string& WearingCostumeInfo::operator[](eCostumePartsType part) {
    return this->*kParts.at(static_cast<size_t>(part));
}

const std::string& WearingCostumeInfo::operator[](eCostumePartsType part) const {
    return this->*kParts.at(static_cast<size_t>(part));
}

std::vector<std::string> WearingCostumeInfo::GetCostumeList() const {
    std::vector<std::string> keys;
    keys.reserve(kParts.size());
    for (const auto part : kParts) keys.push_back(this->*part);
    return keys;
}

// The result has one entry for each part. A key without a table row becomes `kNoCostume`, just as
// a bare part does.
std::vector<int> WearingCostumeInfo::GetCostume_IdxList() const {
    std::vector<int> idxList;
    for (const auto part : kParts) {
        const CostumeData* costume = DataManager::Instance().GetCostumeData(this->*part);
        idxList.push_back(costume ? costume->idx : kNoCostume);
    }
    return idxList;
}

// A short list changes only the parts it covers: three entries set hair, top and bottom and leave
// the rest as they were. Entries past the last part are ignored.
void WearingCostumeInfo::SetCostume_IdxList(const std::vector<int>& idxList) {
    const auto& costumes = DataManagerQD::GetTable<CostumeData>();
    for (size_t part = 0; part < std::min(idxList.size(), kParts.size()); ++part) {
        // A costume that the tables no longer have leaves its part bare.
        const CostumeData* costume = costumes.Find(idxList[part]);
        this->*kParts[part] = costume ? costume->Key : std::string(kBarePart);
    }
}

bool WearingCostumeInfo::IsValidIdxList(const std::vector<int>& idxList) {
    const auto fits = [](int idx, eCostumePartsType part) {
        const CostumeData* costume = DataManagerQD::GetTable<CostumeData>().Find(idx);
        return costume ? costume->Part() == part : idx == kNoCostume;
    };
    // `equal` also fails when the lengths differ. A hair costume in the second place is refused,
    // as is an unknown row other than -1.
    return idxList.empty() || std::ranges::equal(idxList, MembersOf<eCostumePartsType>(), fits);
}
