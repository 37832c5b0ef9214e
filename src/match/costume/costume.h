// Dresses a player model, in the match or in a window, from a `WearingCostumeInfo`: the unit's skin and eyes, then each
// part in turn, with the rules for one-pieces, long trousers over knee pads, socks in shoes and braces on hands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/costume_parts_type.h"
#include "data/tables/costume_fit.h"
#include "engine/scene/component.h"
#include "profile/wearing_costume_info.h"

class Skeleton;
class SkeletonView;

class Costume final : public Component {
public:
    void Fields(FieldVisitor& field) override;

    // Does nothing when the model already shows this unit in an equal set, unless forced.
    // Without a set it wears what it wore, or else the unit's base set.
    void SetCostume(int unitIdx, const std::optional<WearingCostumeInfo>& cosData, bool isForce = false);
    // The same just after `WearCosType` was put on: what clashes with it is taken out of the caller's set.
    void SetCostume(int unitIdx, WearingCostumeInfo& cosData, eCostumePartsType WearCosType, bool isForce = false);

    void InGameInit(int unitIdx, bool isLeftTeam);
    void InitSkelAnim();
    void SetSkinAndEye(int unitIdx);
    void SetBodySize(float height);
    void SetColor_Skel_Body_Graphic(std::string_view colorKey);

    void WearingCostumeByCosData(int unitIdx, const WearingCostumeInfo& cosData);
    void WearingCostumeOne(eCostumePartsType part, const std::string& cosKey, const std::string& preCosKey);
    void SetAttachment(eCostumePartsType part, const std::string& cosKey);
    void TakeOff_OUTFIT(eCostumePartsType part, const std::string& preCosKey = "");

    // None for a key that names no costume.
    static std::vector<AttachmentInfo> GetAttachmentInfo(std::string_view cosKey);
    // Empty while that hand's slot is.
    std::string GetBracePartsName(std::string_view attachmentName, bool isLeft) const;

    SkeletonView& View() const;
    Skeleton& GetSkeleton() const;

    Ref<SkeletonView> Skel_Body_Anim;     // The model in the match's world.
    Ref<SkeletonView> Skel_Body_Graphic;  // The model in a window.
    int UnitIdx = 0;
    std::string SkinIdx;
    bool IsSkeletonAnim = true;  // Which of the two it is.
    std::optional<WearingCostumeInfo> CurCosInfo;
    bool IsLeftTeam = true;

private:
    struct Footwear;

    void Dress(int unitIdx, WearingCostumeInfo* cosData, eCostumePartsType WearCosType, bool isForce);
    void SettleOnePiece(WearingCostumeInfo& cosData, eCostumePartsType WearCosType);
    const CostumeData* CostumeOrBase(eCostumePartsType part, const std::string& cosKey) const;
    Footwear FootwearWith(const CostumeData& costume) const;
    // Empty for a pair that is not to be shown.
    std::string FittedName(eCostumePartsType part, const std::string& name, bool isFirst, const Footwear& feet) const;
    void TakeOffPrevious(const CostumeData& previous);

    bool isSkeltonAnimLoadComplete = false;
    std::optional<WearingCostumeInfo> _tempWearingCostumeInfo;  // While a whole set is being dressed.
};
