/*
 * Dresses the window model in costume sets and reads back which attachment its skeleton shows in a
 * slot. The fixture holds one model, left undressed, and one set filled with the base look of unit
 * 0; tests edit that set and pass it to SetCostume again. State carries over between calls on the
 * same model, and several tests depend on it, because what was worn before affects what a later
 * call shows or skips.
 */
#include "match/costume/costume.h"

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/skeleton/skeleton_view.h"
#include "support/game_test.h"

namespace {

using enum eCostumePartsType;

class CostumeTest : public GameTest {
protected:
    CostumeTest() { set.SetBaseCostumeInfo(0); }

    Ref<Costume> NewModel() { return Build(R"(<include template="Athlete/WindowModel"/>)")->Get<Costume>(); }
    std::string_view Shown(std::string_view slot) const { return model->GetSkeleton().ShownAttachment(slot); }

    // Takes one entry per rig slot in rig order, an empty string for a bare slot, so two looks can
    // be compared slot by slot.
    static std::vector<std::string> Look(const Costume& costume) {
        const Skeleton& skeleton = costume.GetSkeleton();
        std::vector<std::string> look;
        for (const RigSlot& slot : skeleton.GetRig().slots) look.emplace_back(skeleton.ShownAttachment(slot.name));
        return look;
    }

    Ref<Costume> model = NewModel();
    WearingCostumeInfo set;
};

TEST_F(CostumeTest, WithoutASetAModelWearsItsUnitsBaseLookAndThenKeepsWhatItWore) {
    model->SetCostume(1, std::nullopt);
    EXPECT_EQ(Shown("hair_front_0"), "curls/midnight");
    EXPECT_EQ(Shown("eye_0"), "bold/amber");
    EXPECT_EQ(Shown("bra_body"), "");
    EXPECT_NEAR(model->View().Owner().Scale().x, 1.0114, 1e-4);
    // The x of a bone transform is an axis vector, so its length is the scale of the head,
    // separate from the scale of the whole model checked above.
    EXPECT_NEAR(Length(model->GetSkeleton().BoneTransform(*model->GetSkeleton().FindBone("head")).x), 1.12, 1e-4);

    // The model is dressed by now, so a missing set changes the skin index to 2 but leaves the
    // hair of unit 1 in place.
    model->SetCostume(2, std::nullopt);
    EXPECT_EQ(model->SkinIdx, "2");
    EXPECT_EQ(Shown("hair_front_0"), "curls/midnight");
}

TEST_F(CostumeTest, AnEqualSetIsNotDressedAgainUnlessForced) {
    model->SetCostume(0, set);
    // The cleared slot is a marker: it stays bare if the equal set is skipped, and fills again
    // once dressing really happens.
    model->GetSkeleton().ClearSlot("shoes_l");
    model->SetCostume(0, set);
    EXPECT_EQ(Shown("shoes_l"), "");
    model->SetCostume(0, set, true);
    EXPECT_EQ(Shown("shoes_l"), "trainers/coral");
}

TEST_F(CostumeTest, EveryCostumeShowsAndLeavesNothingBehind) {
    model->SetCostume(0, WearingCostumeInfo());
    const std::vector<std::string> undressed = Look(*model);
    EXPECT_THAT(undressed, testing::IsSupersetOf({"top/bra_body", "top/bra_chest", "bot/panties"}));

    for (const CostumeData& costume : DataManagerQD::GetTable<CostumeData>()) {
        WearingCostumeInfo only;
        only[costume.Part()] = costume.Key;
        model->SetCostume(0, only);
        EXPECT_NE(Look(*model), undressed) << costume.Key;

        // The feet keep the shape of the last shoes until others go on.
        if (costume.FootType != 0) model->SetCostume(0, set);
        // For shoes with a foot type the base set went on just before this, so its shoes have
        // already reshaped the feet and the look can match the first one.
        model->SetCostume(0, WearingCostumeInfo());
        EXPECT_EQ(Look(*model), undressed) << costume.Key;
    }
}

TEST_F(CostumeTest, ThePartJustPutOnSettlesAOnePiece) {
    set.Cos_Outfit_One = "gi_snow";
    model->SetCostume(0, set, OUTFIT_ONE);
    // SetCostume edits the set it is given: naming OUTFIT_ONE as the part just put on empties the
    // top and bottom. The joined string is empty only if both are.
    EXPECT_EQ(set.Cos_Outfit_Top + set.Cos_Outfit_Bot, "");
    EXPECT_EQ(Shown("ribbon_0"), "");
    EXPECT_EQ(Shown("pants_knee_l"), "loose_shin/snow");

    set.Cos_Outfit_Top = "tank_sun";
    model->SetCostume(0, set, OUTFIT_TOP);
    EXPECT_EQ(set.Cos_Outfit_One, "");
    EXPECT_EQ(Shown("pants_knee_l"), "");
    // The bottom was emptied when the one-piece went on and nothing restored it, so a new top
    // leaves the underwear showing.
    EXPECT_EQ(Shown("pants_mid_0"), "bot/panties");
}

TEST_F(CostumeTest, LongTrousersHideKneePadsUntilTheyComeOff) {
    model->SetCostume(0, set);
    set.Cos_Outfit_Bot = "track_pants_coral";
    model->SetCostume(0, set);
    EXPECT_EQ(Shown("knee_pad_l_0"), "");

    model->CurCosInfo->Cos_Outfit_Bot = "shorts_sun";
    // Takes the part, the new key and the key it replaces. Changing the bottom alone has to bring
    // back the knee pads that the long trousers hid.
    model->WearingCostumeOne(OUTFIT_BOT, "shorts_sun", "track_pants_coral");
    EXPECT_EQ(Shown("knee_pad_l_0"), "knee_pads/midnight");
    EXPECT_EQ(Shown("pants_l_0"), "shorts/sun");
}

TEST_F(CostumeTest, SocksAndFeetFitTheShoes) {
    // Columns are shoes, socks, expected sock attachment and expected foot. Socks pick a variant
    // by the foot type of the shoes, while leg warmers have one shape for both. An unknown sock
    // key shows coral socks with trainers and nothing with no shoes.
    const std::array<const char*, 4> cases[] = {
        {"wedge_boots_snow", "socks_sun", "socks/sun(foottype_2)", "foot_l_heel"},
        {"trainers_sun", "socks_sun", "socks/sun(foottype_1)", "foot_l"},
        {"wedge_boots_snow", "leg_warmers_rose", "leg_warmers/rose", "foot_l_heel"},
        {"empty", "socks_sun", "socks/sun(foottype_1)", "foot_l"},
        {"trainers_sun", "unknown", "socks/coral", "foot_l"},
        {"empty", "unknown", "", "foot_l"},
    };
    // The rows share one model, so going from wedge boots to trainers or to no shoes also checks
    // that the raised heel is undone.
    for (const auto& [shoes, socks, sock, foot] : cases) {
        set.Cos_Acc_Shoes = shoes;
        set.Cos_Acc_Socks = socks;
        model->SetCostume(0, set);
        EXPECT_EQ(Shown("knee_sock_l_0"), sock) << shoes << " " << socks;
        EXPECT_EQ(Shown("foot_l"), foot) << shoes << " " << socks;
    }
}

TEST_F(CostumeTest, ABraceTakesItsHandsPoseAndSkipsAMissingHand) {
    model->GetSkeleton().Play("still_wave", false);
    EXPECT_EQ(model->GetBracePartsName("wrap_{n}", true), "wrap_1");
    EXPECT_EQ(model->GetBracePartsName("wrap_{n}", false), "wrap_2");

    // With no left hand shown, dressing must leave out the left wristband and still put on the
    // right one.
    model->GetSkeleton().ClearSlot("hand_l_0");
    model->SetCostume(0, set);
    EXPECT_EQ(Shown("brace_wrist_l_0"), "");
    EXPECT_EQ(Shown("brace_wrist_r_0"), "wristbands/snow");
}

TEST_F(CostumeTest, AnIndexListNamesRowsByPositionAndLeavesUnknownPartsBare) {
    EXPECT_EQ(WearingCostumeInfo().GetCostume_IdxList(), std::vector<int>(kCostumePartCount, -1));

    const Table<CostumeData>& costumes = DataManagerQD::GetTable<CostumeData>();
    std::vector<int> list = set.GetCostume_IdxList();
    const int hair = list[ToInt(HAIR)];
    // The index is used below to read a table row, and a part without a costume gives -1, so the
    // test stops here if the base hair is missing.
    ASSERT_GE(hair, 0);
    list[ToInt(OUTFIT_TOP)] = -1;
    // Rows count from 0, so the count is the first index past the end: in a table of 50 rows, 49
    // is the last and 50 names none.
    list[ToInt(OUTFIT_BOT)] = costumes.Count();
    list.push_back(0);  // Past the last part: ignored.

    WearingCostumeInfo read;
    read.SetCostume_IdxList(list);
    EXPECT_EQ(read.Cos_Hair, costumes.At(hair).Key);
    EXPECT_EQ(read.Cos_Outfit_Top, "empty");
    EXPECT_EQ(read.Cos_Outfit_Bot, "empty") << "no such row";
}

}  // namespace
