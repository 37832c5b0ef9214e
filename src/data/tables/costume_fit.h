// How the rows of the costume tables name the slots and attachments of the athlete's rig.
// The game dresses its models by these rules, and the bake its portraits and icons.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct CostumeData;

struct AttachmentInfo {
    std::string SlotName;
    std::string AttachmentName;

    bool operator==(const AttachmentInfo&) const = default;
};

struct SlotFilling {
    std::string_view slot;
    std::string_view attachment;
};

inline constexpr std::string_view kEyeSlot = "eye_0";
inline constexpr std::string_view kHeadBone = "head";
inline constexpr float kFigureHeight = 1.77f;

// What a figure has on under its costumes.
inline constexpr std::array<SlotFilling, 2> kBaseTop{{{"bra_body", "top/bra_body"}, {"bra_chest", "top/bra_chest"}}};
inline constexpr SlotFilling kBaseBottom{"pants_mid_0", "bot/panties"};

// The costume's "slot#name" cells in order. Throws on a cell of another form.
std::vector<AttachmentInfo> AttachmentsOf(const CostumeData& costume);

std::string_view SockSuffix(const CostumeData& socks, int footType);
std::array<SlotFilling, 2> FeetFor(int footType);

constexpr std::string_view HandSlot(bool isLeft) { return isLeft ? "hand_l_0" : "hand_r_0"; }
// Puts the pose digit that ends the hand's name in place of "{n}". Empty when there is no hand.
std::string FitToHand(std::string_view brace, std::string_view hand);

// Shorter figures have larger heads.
float HeadScale(float height);
