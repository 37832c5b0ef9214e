// Shows a skeleton with its feet at the object's position, in the world or in a window, and steps it every frame.
// Mirror it by turning the object; lettering on it stays readable.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/skeleton/skeleton.h"

class SkeletonView final : public Drawable {
public:
    void Fields(FieldVisitor& field) override;
    void Draw(DrawContext& context) override;

    // Made on first use, wearing `skin` and looping `clip`.
    Skeleton& GetSkeleton();

    // In world coordinates; none when the rig has no such bone.
    std::optional<Vec2> BonePosition(std::string_view bone);

    // 1 turns this figure into a white silhouette.
    void SetWhiteFill(float amount) { material.Edit().whiteFill = amount; }

    std::string rig;    // A folder under "Rigs/".
    std::string atlas;  // Holds the rig's pictures. Several atlases may draw one rig, each for its own size.
    std::string skin;
    std::string clip;
    float clipTime = 0;  // Where `clip` starts, so that figures side by side do not move in step.
    float pixelsPerUnit = 1;
    // An atlas of white rims, one round each of the rig's pictures, drawn behind the figure in one pass.
    std::string rimAtlas;
    // Leaves calling `Skeleton::Advance` to its owner, for good once a frame has found it set.
    bool steppedByHand = false;
    // Seconds that its owner has yet to step. Only the picture runs ahead by them, and so moves between the steps.
    float drawnLead = 0;
    bool unscaledTime = false;

protected:
    void OnCreate() override { GetSkeleton(); }

private:
    void OnFrame() override;

    struct Placed {
        int picture = 0;
        Affine toPixels;
        Color color;
    };

    std::optional<Skeleton> skeleton;
    std::vector<Placed> pieces;  // Kept from frame to frame for its room.
};
