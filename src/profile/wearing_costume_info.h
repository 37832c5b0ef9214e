// What a figure wears: a costume key for each of the 17 parts. "empty" or the empty text means a bare part.
// The profile and team snapshots store the same set as a list of costume rows.
#pragma once

#include <string>
#include <vector>

#include "data/enums/costume_parts_type.h"

struct WearingCostumeInfo {
    static constexpr int kNoCostume = -1;

    // Takes the keys of that `CostumeSetData` row; nothing changes when there is no such row.
    void SetBaseCostumeInfo(int UnitIdx);

    std::string& operator[](eCostumePartsType part);
    const std::string& operator[](eCostumePartsType part) const;
    std::vector<std::string> GetCostumeList() const;

    // `CostumeData` rows in part order, `kNoCostume` for a bare part.
    std::vector<int> GetCostume_IdxList() const;
    void SetCostume_IdxList(const std::vector<int>& idxList);
    // Whether a list from outside is either empty or complete, and puts each costume on its own part.
    static bool IsValidIdxList(const std::vector<int>& idxList);

    WearingCostumeInfo Clone() const { return *this; }
    WearingCostumeInfo Memberwise() const { return *this; }
    bool Equals(const WearingCostumeInfo& other) const { return *this == other; }
    bool operator==(const WearingCostumeInfo&) const = default;

    std::string Cos_Hair, Cos_Outfit_Top, Cos_Outfit_Bot, Cos_Outfit_One;
    std::string Cos_Acc_Shoes, Cos_Acc_Socks, Cos_Acc_Brace, Cos_Acc_Knee, Cos_Acc_Sleeve_l, Cos_Acc_Sleeve_r;
    std::string Cos_Acc_Hat, Cos_Acc_Face, Cos_Acc_Back, Cos_Acc_Hair, Cos_Acc_Neck, Cos_Acc_Hand, Cos_Acc_Ear;
};
