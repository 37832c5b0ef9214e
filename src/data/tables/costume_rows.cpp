/*
 * Maps costume sets and single costumes to their columns, and offers two readings of them: a set's
 * keys as an array and a costume's part as an enumeration. `Columns` hands out the fields by
 * reference, while `Keys` returns copies, so changing its result leaves the set as it was.
 */
#include "data/tables/costume_rows.h"

#include "data/tables/column_visitor.h"

void CostumeSetData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Attech_eye", Attech_eye);
    column("SkinIdx", SkinIdx);
    column("Cos_Hair", Cos_Hair);
    column("Cos_Outfit_Top", Cos_Outfit_Top);
    column("Cos_Outfit_Bot", Cos_Outfit_Bot);
    column("Cos_Outfit_One", Cos_Outfit_One);
    column("Cos_Acc_Shoes", Cos_Acc_Shoes);
    column("Cos_Acc_Socks", Cos_Acc_Socks);
    column("Cos_Acc_Brace", Cos_Acc_Brace);
    column("Cos_Acc_Knee", Cos_Acc_Knee);
    column("Cos_Acc_Sleeve_l", Cos_Acc_Sleeve_l);
    column("Cos_Acc_Sleeve_r", Cos_Acc_Sleeve_r);
    column("Cos_Acc_Hat", Cos_Acc_Hat);
    column("Cos_Acc_Face", Cos_Acc_Face);
    column("Cos_Acc_Back", Cos_Acc_Back);
    column("Cos_Acc_Hair", Cos_Acc_Hair);
    column("Cos_Acc_Neck", Cos_Acc_Neck);
    column("Cos_Acc_Hand", Cos_Acc_Hand);
    column("Cos_Acc_Ear", Cos_Acc_Ear);
}

void CostumeData::Columns(ColumnVisitor& column) {
    column("idx", idx);
    column("Key", Key);
    column("IsShop", IsShop);
    column("PartsType", PartsType);
    column("BuyMoneyType", BuyMoneyType);
    column("BuyMoneyValue", BuyMoneyValue);
    column("FootType", FootType);
    column("isOnlySocks", isOnlySocks);
    column("IsLongPants", IsLongPants);
    // Numbered from 0, so the sixteen cells are attach_0 to attach_15.
    for (int i = 0; std::string & attachment : attach) column(Numbered("attach_", i++), attachment);
    column("Name", Name);
    column("Icon", Icon);
}

std::array<std::string, kCostumePartCount> CostumeSetData::Keys() const {
    // Position alone tells the part. A list that is too short still compiles and leaves empty
    // strings at the end, not `kBarePart`.
    return {Cos_Hair,      Cos_Outfit_Top, Cos_Outfit_Bot,   Cos_Outfit_One,   Cos_Acc_Shoes, Cos_Acc_Socks,
            Cos_Acc_Brace, Cos_Acc_Knee,   Cos_Acc_Sleeve_l, Cos_Acc_Sleeve_r, Cos_Acc_Hat,   Cos_Acc_Face,
            Cos_Acc_Back,  Cos_Acc_Hair,   Cos_Acc_Neck,     Cos_Acc_Hand,     Cos_Acc_Ear};
}

eCostumePartsType CostumeData::Part() const {
    // `PartsType` is visited as plain text, so an unknown name is not rejected there and becomes
    // `Max` here.
    return EnumNamed<eCostumePartsType>(PartsType).value_or(eCostumePartsType::Max);
}

std::array<std::string, 16> CostumeData::NoAttachments() {
    std::array<std::string, 16> attachments;
    // Default strings would be empty, which `AttachmentsOf` rejects; "null" is what it skips.
    attachments.fill(std::string(kNone));
    return attachments;
}
