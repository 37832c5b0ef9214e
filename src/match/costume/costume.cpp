/*
 * Both SetCostume calls lead to Dress, which sets skin, eyes and size, settles clashes between a
 * one-piece and separate clothes, stores the result in CurCosInfo and then puts on each part in a
 * fixed order. Each part goes through SetAttachment, which finds the costume's row, empties the
 * part's slots and fills them with names fitted to feet, knees or hands. CurCosInfo has to be
 * stored before the parts go on, because the fitting of knee pads reads the worn bottom from it.
 * Taking clothes off puts the base body back into the slots they covered.
 */
#include "match/costume/costume.h"

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "data/data_manager.h"
#include "engine/skeleton/skeleton_view.h"
#include "match/costume/part_slots.h"

REGISTER_COMPONENT(Costume);

using enum eCostumePartsType;

namespace {

// The height at which the model has scale 1; a height of 2.1 gives 2.1 / 1.75 = 1.2.
constexpr float kUnscaledHeight = 1.75f;

// Socks go on before the shoes.
constexpr eCostumePartsType kDressingOrder[] = {HAIR,      OUTFIT_TOP, OUTFIT_BOT,   OUTFIT_ONE,   ACC_SOCKS, ACC_SHOES,
                                                ACC_BRACE, ACC_KNEE,   ACC_SLEEVE_L, ACC_SLEEVE_R, ACC_HAT,   ACC_FACE,
                                                ACC_BACK,  ACC_HAIR,   ACC_NECK,     ACC_HAND,     ACC_EAR};

bool IsBare(std::string_view key) { return key.empty() || key == kBarePart; }
bool CoversTop(eCostumePartsType part) { return part == OUTFIT_TOP || part == OUTFIT_ONE; }
bool CoversBottom(eCostumePartsType part) { return part == OUTFIT_BOT || part == OUTFIT_ONE; }

const CostumeData* FindCostume(std::string_view key) { return DataManager::Instance().GetCostumeData(key); }
bool HidesKnees(const CostumeData* costume) { return costume && costume->IsLongPants == 1; }

WearingCostumeInfo BaseSetOf(int unitIdx) {
    WearingCostumeInfo set;
    set.SetBaseCostumeInfo(unitIdx);
    return set;
}

void Fill(Skeleton& skeleton, const SlotFilling& filling) { skeleton.SetAttachment(filling.slot, filling.attachment); }

}  // namespace

// The rows are null where no costume is found. Shoes decide the shape of the foot, socks only when
// there are no shoes, and with neither the type is 0.
struct Costume::Footwear {
    const CostumeData* shoes = nullptr;
    const CostumeData* socks = nullptr;

    int FootType() const {
        if (shoes) return shoes->FootType;
        return socks ? socks->FootType : 0;
    }
};

void Costume::Fields(FieldVisitor& field) {
    field.Optional("Skel_Body_Anim", Skel_Body_Anim);
    field.Optional("Skel_Body_Graphic", Skel_Body_Graphic);
    field("UnitIdx", UnitIdx);
    field("IsSkeletonAnim", IsSkeletonAnim);
    field("IsLeftTeam", IsLeftTeam);
}

// Both views are optional fields, but the one that IsSkeletonAnim picks must be set before
// anything is dressed.
SkeletonView& Costume::View() const { return IsSkeletonAnim ? *Skel_Body_Anim : *Skel_Body_Graphic; }
Skeleton& Costume::GetSkeleton() const { return View().GetSkeleton(); }

void Costume::SetCostume(int unitIdx, const std::optional<WearingCostumeInfo>& cosData, bool isForce) {
    // Dress may clear clashing parts in the set it is given, so it gets a copy here and the
    // caller's stays as it was. Max names no outfit part, so nothing is settled on this path.
    std::optional<WearingCostumeInfo> set = cosData;
    Dress(unitIdx, set ? &*set : nullptr, Max, isForce);
}

void Costume::SetCostume(int unitIdx, WearingCostumeInfo& cosData, eCostumePartsType WearCosType, bool isForce) {
    Dress(unitIdx, &cosData, WearCosType, isForce);
}

void Costume::Dress(int unitIdx, WearingCostumeInfo* cosData, eCostumePartsType WearCosType, bool isForce) {
    // An empty CurCosInfo equals no set, so the first set given is never skipped.
    if (cosData && !isForce && unitIdx == UnitIdx && CurCosInfo == *cosData) return;

    UnitIdx = unitIdx;
    InitSkelAnim();
    SetSkinAndEye(UnitIdx);
    if (cosData) {
        SettleOnePiece(*cosData, WearCosType);
        CurCosInfo = *cosData;
    }
    // Reached with nothing stored only when no set was given and none was worn before. A worn set
    // is kept even if the unit has changed.
    if (!CurCosInfo) CurCosInfo = BaseSetOf(UnitIdx);
    WearingCostumeByCosData(UnitIdx, *CurCosInfo);
}

// The part put on last wins. A new one-piece clears the keys of top and bottom, while a new top
// clears only the one-piece's key and leaves the bottom's as it is.
void Costume::SettleOnePiece(WearingCostumeInfo& cosData, eCostumePartsType WearCosType) {
    if (WearCosType == OUTFIT_ONE) {
        if (IsBare(cosData.Cos_Outfit_Top) && IsBare(cosData.Cos_Outfit_Bot)) return;
        TakeOff_OUTFIT(OUTFIT_ONE);
        cosData.Cos_Outfit_Top.clear();
        cosData.Cos_Outfit_Bot.clear();
    } else if ((WearCosType == OUTFIT_TOP || WearCosType == OUTFIT_BOT) && !IsBare(cosData.Cos_Outfit_One)) {
        TakeOff_OUTFIT(WearCosType);
        cosData.Cos_Outfit_One.clear();
    }
}

void Costume::InGameInit(int unitIdx, bool isLeftTeam) {
    UnitIdx = unitIdx;
    IsLeftTeam = isLeftTeam;
}

// Every skeleton has slots of its own from the start, so the material is all that a match model still shares.
void Costume::InitSkelAnim() {
    // A call outside the match leaves the flag down, so a later call can still make the copy.
    if (isSkeltonAnimLoadComplete || !IsSkeletonAnim || !GameManager::Instance().IsInGame) return;
    isSkeltonAnimLoadComplete = true;
    Skel_Body_Anim->material = Skel_Body_Anim->material.Copy();
}

void Costume::SetSkinAndEye(int unitIdx) {
    if (const CostumeSetData* set = DataManagerQD::GetTable<CostumeSetData>().Find(unitIdx)) {
        Skeleton& skeleton = GetSkeleton();
        if (set->Attech_eye == kNone) {
            skeleton.ClearSlot(kEyeSlot);
        } else {
            skeleton.SetAttachment(kEyeSlot, set->Attech_eye);
        }
        SkinIdx = std::to_string(set->SkinIdx);
        skeleton.SetSkin(SkinIdx);
    }
    // This runs even when the unit has no row, and on each dressing that is not skipped, so a
    // height set through SetBodySize must be set again afterwards.
    SetBodySize(kFigureHeight);
}

void Costume::SetBodySize(float height) {
    View().Owner().SetScale(Vec2(height / kUnscaledHeight));
    if (const auto head = GetSkeleton().FindBone(kHeadBone)) GetSkeleton().SetBoneScale(*head, Vec2(HeadScale(height)));
}

void Costume::SetColor_Skel_Body_Graphic(std::string_view colorKey) {
    Skel_Body_Graphic->color = KtUtil::ConvertColor(colorKey);
}

void Costume::WearingCostumeByCosData(int unitIdx, const WearingCostumeInfo& cosData) {
    _tempWearingCostumeInfo = cosData;
    UnitIdx = unitIdx;
    // Bare parts are passed on too, since that is what takes off leftovers of the previous set.
    // The one-piece comes after top and bottom because putting it on empties the slots of both.
    for (const eCostumePartsType part : kDressingOrder) SetAttachment(part, cosData[part]);
    _tempWearingCostumeInfo.reset();
}

// CurCosInfo is not written here, so the caller has to keep it in step.
void Costume::WearingCostumeOne(eCostumePartsType part, const std::string& cosKey, const std::string& preCosKey) {
    TakeOff_OUTFIT(part, preCosKey);
    SetAttachment(part, cosKey);
}

void Costume::SetAttachment(eCostumePartsType part, const std::string& cosKey) {
    if (IsBare(cosKey)) {
        // A bare one-piece must leave the top and the bottom on.
        if (part != OUTFIT_ONE) TakeOff_OUTFIT(part);
        return;
    }
    // This comes before the lookup, so separate clothes go even if no row is found for the
    // one-piece. Other parts stay on when the lookup fails.
    if (part == OUTFIT_ONE) TakeOff_OUTFIT(part);

    const CostumeData* costume = CostumeOrBase(part, cosKey);
    if (!costume) return;
    const std::vector<AttachmentInfo> pairs = AttachmentsOf(*costume);
    if (pairs.empty()) return;

    Skeleton& skeleton = GetSkeleton();
    TakeOff_OUTFIT(part);
    if (HidesKnees(costume)) TakeOff_OUTFIT(ACC_KNEE);
    // TakeOff_OUTFIT has just put the base top back, and it must go again before the costume's own
    // attachments are set, as they may use the same slots. A bottom worn by itself keeps its base.
    if (CoversTop(part)) {
        for (const SlotFilling& base : kBaseTop) skeleton.ClearSlot(base.slot);
    }
    if (part == OUTFIT_ONE) skeleton.ClearSlot(kBaseBottom.slot);

    const Footwear feet = FootwearWith(*costume);
    for (const AttachmentInfo& pair : pairs) {
        // The first pair of a brace is fitted to the left hand and the later ones to the right, so
        // the order of the pairs in the data matters.
        const std::string name = FittedName(part, pair.AttachmentName, &pair == &pairs.front(), feet);
        if (!name.empty()) skeleton.SetAttachment(pair.SlotName, name);
    }
    if (part == ACC_SHOES || part == ACC_SOCKS) {
        for (const SlotFilling& foot : FeetFor(feet.FootType())) Fill(skeleton, foot);
    }
}

const CostumeData* Costume::CostumeOrBase(eCostumePartsType part, const std::string& cosKey) const {
    const CostumeData* costume = FindCostume(cosKey);
    return costume ? costume : FindCostume(BaseSetOf(UnitIdx)[part]);
}

Costume::Footwear Costume::FootwearWith(const CostumeData& costume) const {
    // With the whole set at hand, socks can be fitted to the shoes although those go on later.
    if (const auto& set = _tempWearingCostumeInfo) {
        return {FindCostume(set->Cos_Acc_Shoes), FindCostume(set->Cos_Acc_Socks)};
    }
    return {CurCosInfo ? FindCostume(CurCosInfo->Cos_Acc_Shoes) : nullptr, &costume};
}

std::string Costume::FittedName(eCostumePartsType part, const std::string& name, bool isFirst,
                                const Footwear& feet) const {
    switch (part) {
        case ACC_SOCKS:
            if (feet.socks) return name + std::string(SockSuffix(*feet.socks, feet.FootType()));
            // Base socks that stand in for an unknown key have no row to ask for a suffix.
            return feet.shoes ? name : "";
        // An empty name leaves the pad off. Long trousers are looked up in CurCosInfo, not in the
        // set being dressed.
        case ACC_KNEE: return CurCosInfo && HidesKnees(FindCostume(CurCosInfo->Cos_Outfit_Bot)) ? "" : name;
        case ACC_BRACE: return GetBracePartsName(name, isFirst);
        default: return name;
    }
}

void Costume::TakeOff_OUTFIT(eCostumePartsType part, const std::string& preCosKey) {
    Skeleton& skeleton = GetSkeleton();
    for (const std::string_view slot : SlotsOfPart(part)) skeleton.ClearSlot(slot);
    if (CoversTop(part)) {
        for (const SlotFilling& base : kBaseTop) Fill(skeleton, base);
    }
    if (CoversBottom(part)) Fill(skeleton, kBaseBottom);
    if (part == ACC_BRACE) {
        for (const char* slot : {"brace_hand_l_0", "brace_hand_r_0"}) skeleton.SetSlotTint(slot, kWhite.WithAlpha(0));
    }
    if (const CostumeData* previous = FindCostume(preCosKey)) TakeOffPrevious(*previous);
}

void Costume::TakeOffPrevious(const CostumeData& previous) {
    // Knee pads hidden by the previous trousers come back, but only if CurCosInfo no longer names
    // a long bottom, as FittedName checks it again.
    if (HidesKnees(&previous) && CurCosInfo && !IsBare(CurCosInfo->Cos_Acc_Knee)) {
        SetAttachment(ACC_KNEE, CurCosInfo->Cos_Acc_Knee);
    }
    Skeleton& skeleton = GetSkeleton();
    // The previous costume's own pairs are emptied as well, which reaches slots that SlotsOfPart
    // does not list for the part, such as that of a hair accessory.
    for (const AttachmentInfo& pair : AttachmentsOf(previous)) {
        skeleton.ClearSlot(pair.SlotName);
        for (const SlotFilling& base : {kBaseTop[0], kBaseTop[1], kBaseBottom}) {
            if (base.slot == pair.SlotName) Fill(skeleton, base);
        }
    }
}

std::vector<AttachmentInfo> Costume::GetAttachmentInfo(std::string_view cosKey) {
    const CostumeData* costume = FindCostume(cosKey);
    return costume ? AttachmentsOf(*costume) : std::vector<AttachmentInfo>();
}

std::string Costume::GetBracePartsName(std::string_view attachmentName, bool isLeft) const {
    // The name depends on what the hand shows at the moment of the call, and is not refreshed from
    // here when the hand changes.
    return FitToHand(attachmentName, GetSkeleton().ShownAttachment(HandSlot(isLeft)));
}
