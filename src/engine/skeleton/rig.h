// What all figures of one kind share: bones, slots, skins and clips. A rig never changes once it is read;
// a `Skeleton` is one figure made from it. Lengths are design pixels with y up, angles degrees counter-clockwise.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/clip.h"

struct Bone {
    // Adds a share of another bone's turn, as a knee pad does of the shin's.
    struct Follow {
        int bone = 0;
        float share = 0;
    };
    // Bends this bone and its child `lower` so that their child `end` lies on `target` and turns with it.
    struct Reach {
        int lower = 0;
        int end = 0;
        int target = 0;
    };

    std::string name;
    std::optional<int> parent;  // Parents, followed bones and targets always come earlier in the list.
    float lag = 0;              // Seconds by which the bone trails behind every clip.
    std::optional<Follow> follow;
    std::optional<Reach> reach;
};

// A choice that clips key, such as the grip of a hand or the order of drawing.
struct RigSwitch {
    std::string name;
    std::string initial;
};

// A place on a bone that shows one attachment.
struct RigSlot {
    std::string name;
    int bone = 0;
    std::string attachment;  // Shown at first.
    // While this switch says "open", the attachment "hand" is shown as "hand_open" if there is one.
    std::optional<int> variedBy;
    // While that slot is filled, "hair" is shown as "hair_tucked" if there is one.
    std::optional<int> tuckedBy;
    bool widens = false;   // Stretches with the skin's build.
    bool legible = false;  // Keeps reading left to right on a mirrored figure.
};

// Gives attachment names their pictures. What a skin lacks comes from the rig's shared skin.
struct Skin {
    float build = 1;
    // Positions in `Rig::pictures`; none for an attachment that shows nothing.
    std::map<std::string, std::optional<int>, std::less<>> attachments;
};

struct Rig {
    static constexpr std::string_view kOrderSwitch = "order";
    static constexpr std::string_view kTucked = "tucked";

    // Adds the definitions of one XML file (see docs/content.md); throws with its name and line on a mistake.
    void Read(std::string_view fileName, std::string_view xml);

    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;
    std::optional<int> FindSwitch(std::string_view name) const;
    const RigClip* FindClip(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<BonePose> restPose;
    std::vector<RigSwitch> switches;
    std::vector<RigSlot> slots;
    std::map<std::string, std::vector<int>, std::less<>> orders;  // Slots from back to front.
    std::map<std::string, RigClip, std::less<>> clips;
    Skin sharedSkin;
    std::map<std::string, Skin, std::less<>> skins;
    std::vector<std::string> pictures;  // Sprite names.
};
