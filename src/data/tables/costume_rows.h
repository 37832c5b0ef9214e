// Rows of the tables of what figures wear: single costumes, and the sets that units and opponents start in.
#pragma once

#include <array>
#include <string>

#include "data/enums/costume_parts_type.h"
#include "data/enums/money_type.h"
#include "data/tables/game_data.h"

// The costume key of a part that wears nothing.
inline constexpr std::string_view kBarePart = "empty";

// A figure's skin, eyes and base costume. Row n belongs to unit n; the opponents' sets follow.
struct CostumeSetData : GameData {
    static constexpr GameTable kTable = GameTable::CostumeSetData;
    void Columns(ColumnVisitor& column);

    // The costume keys in the order of eCostumePartsType.
    std::array<std::string, kCostumePartCount> Keys() const;

    int idx = 0;
    std::string Attech_eye{kNone};
    int SkinIdx = 0;
    std::string Cos_Hair{kBarePart};
    std::string Cos_Outfit_Top{kBarePart};
    std::string Cos_Outfit_Bot{kBarePart};
    std::string Cos_Outfit_One{kBarePart};
    std::string Cos_Acc_Shoes{kBarePart};
    std::string Cos_Acc_Socks{kBarePart};
    std::string Cos_Acc_Brace{kBarePart};
    std::string Cos_Acc_Knee{kBarePart};
    std::string Cos_Acc_Sleeve_l{kBarePart};
    std::string Cos_Acc_Sleeve_r{kBarePart};
    std::string Cos_Acc_Hat{kBarePart};
    std::string Cos_Acc_Face{kBarePart};
    std::string Cos_Acc_Back{kBarePart};
    std::string Cos_Acc_Hair{kBarePart};
    std::string Cos_Acc_Neck{kBarePart};
    std::string Cos_Acc_Hand{kBarePart};
    std::string Cos_Acc_Ear{kBarePart};
};

// A costume, found by position or by `Key`.
struct CostumeData : GameData {
    static constexpr GameTable kTable = GameTable::CostumeData;
    void Columns(ColumnVisitor& column);

    // `Max` when `PartsType` names no part.
    eCostumePartsType Part() const;
    static std::array<std::string, 16> NoAttachments();

    int idx = 0;
    std::string Key{kNone};
    int IsShop = 0;
    std::string PartsType{kNone};
    eMoneyType BuyMoneyType{};
    int BuyMoneyValue = 0;
    int FootType = 0;                                      // 1: heeled shoes.
    int isOnlySocks = 0;                                   // 1: socks that look the same in any shoe.
    int IsLongPants = 0;                                   // 1: hides the knee accessory.
    std::array<std::string, 16> attach = NoAttachments();  // Each "slot#name", or none.
    std::string Name{kNone};
    std::string Icon{kNone};
};
