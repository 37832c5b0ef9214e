/*
 * Slot names are kept as one string of words for each part and split on request, with a one-piece
 * put together from the lists of top and bottom.
 */
#include "match/costume/part_slots.h"

#include "engine/core/strings.h"

namespace {

std::string_view SlotList(eCostumePartsType part) {
    using enum eCostumePartsType;
    switch (part) {
        // Adjacent literals are joined into one, so the space that ends a line is needed: without
        // it the last two names would merge into a single unknown slot.
        case HAIR:
            return "hair_mid_0 hair_front_0 hair_back_r_0 hair_back_2 hair_back_l_1 hair_back_tail_0 hair_front_2_2 "
                   "hair_front_r";
        case OUTFIT_TOP:
            return "uniform_front_0 uniform_chest_0 neck_back shirt_collar_0 ribbon_0 shirt_arm_l_0 shirt_arm_r_0 "
                   "shirt_wrist_l shirt_wrist_r jacket_l jacket_r jacket_r_b jacket_back jacket_hood_l jacket_hood_r "
                   "shoulder_l shoulder_r shoulder_acc_l shoulder_acc_r";
        case OUTFIT_BOT: return "pants_l_0 pants_r_0 pants_knee_l pants_knee_r skirt_0 skirt_front";
        case ACC_SHOES: return "shoes_l shoes_r shoes_back_l shoes_back_r";
        case ACC_SOCKS: return "knee_sock_l_0 knee_sock_r_0 thigh_sock_l thigh_sock_r";
        case ACC_BRACE: return "brace_hand_l_0 brace_wrist_l_0 brace_hand_r_0 brace_wrist_r_0";
        case ACC_KNEE: return "knee_thigh_l_0 knee_pad_l_0 knee_shin_l_0 knee_thigh_r_0 knee_pad_r_0 knee_shin_r_0";
        case ACC_SLEEVE_L: return "sleeve_arm_l_1 sleeve_wrist_l_1";
        case ACC_SLEEVE_R: return "sleeve_arm_r_1 sleeve_wrist_r_1";
        // The list includes hair_acc, so taking off or changing a hat alone also removes a hair
        // accessory, which then has to be put on again.
        case ACC_HAT: return "hat_front hat_back hair_acc";
        case ACC_FACE: return "face_acc face_acc_front face_acc_back";
        case ACC_BACK: return "cloak_back cloak_front_mid cloak_front_l cloak_l cloak_front_r cloak_r back_acc";
        case ACC_NECK: return "acc_neck acc_neck_back";
        case ACC_HAND: return "acc_hand_l acc_hand_r";
        case ACC_EAR: return "face_acc_ear";
        // A hair accessory's slot goes with the hat, which is always dressed just before it.
        default: return "";
    }
}

}  // namespace

std::vector<std::string_view> SlotsOfPart(eCostumePartsType part) {
    using enum eCostumePartsType;
    // A one-piece has no list of its own and would fall to the empty default, so it is handled
    // apart: 19 top slots and 6 bottom slots make 25.
    if (part != OUTFIT_ONE) return Words(SlotList(part));

    std::vector<std::string_view> slots = SlotsOfPart(OUTFIT_TOP);
    for (const std::string_view slot : SlotsOfPart(OUTFIT_BOT)) slots.push_back(slot);
    return slots;
}
