/*
 * Draws a skeleton through an atlas and moves its clips on with the frame clock, unless its owner
 * steps it. The first GetSkeleton call makes the skeleton from the fields as they stand then, so a
 * later change of `skin` or `clip` does not reach it. Draw gathers the pieces with their pixel
 * transforms, then paints them.
 */
#include "engine/skeleton/skeleton_view.h"

#include "engine/render/draw_context.h"
#include "engine/scene/frame_clock.h"
#include "engine/skeleton/rig_library.h"

REGISTER_COMPONENT(SkeletonView);

void SkeletonView::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("rig", rig);
    field("atlas", atlas);
    field("skin", skin);
    field("clip", clip);
    field("clipTime", clipTime);
    field("pixelsPerUnit", pixelsPerUnit);
    field("rimAtlas", rimAtlas);
    field("steppedByHand", steppedByHand);
    field("unscaledTime", unscaledTime);
}

Skeleton& SkeletonView::GetSkeleton() {
    if (skeleton) return *skeleton;
    skeleton.emplace(Service<RigLibrary>().Load(rig));
    if (!skin.empty()) skeleton->SetSkin(skin);
    if (!clip.empty()) skeleton->Play(clip, true);
    skeleton->Advance(clipTime);
    return *skeleton;
}

std::optional<Vec2> SkeletonView::BonePosition(std::string_view bone) {
    const std::optional<int> index = GetSkeleton().FindBone(bone);
    if (!index) return std::nullopt;
    // At 100 pixels per unit, a bone at (50, 200) is at (0.5, 2) before the owner's transform.
    return Owner().ToWorld(skeleton->BoneTransform(*index).origin / pixelsPerUnit);
}

void SkeletonView::OnFrame() {
    if (steppedByHand) return LeaveHook();
    GetSkeleton().Advance(Service<FrameClock>().DeltaTime(unscaledTime));
}

void SkeletonView::Draw(DrawContext& context) {
    // Two flips cancel out, so lettering is turned back only when an odd number of them mirrors
    // the figure.
    const bool mirrored = context.Where().toPixels.Determinant() * context.Where().view.Determinant() < 0;
    RigLibrary& library = Service<RigLibrary>();
    const std::vector<DrawContext::Prepared>& sprites = library.Prepared(rig, atlas);
    const Affine placement = Affine::From({}, 0, Vec2{1, 1} / pixelsPerUnit);
    // A piece and its rim stand in one place, worked out once for both.
    pieces.clear();
    GetSkeleton().ForEachPiece(mirrored, drawnLead, [&](const Skeleton::Piece& piece) {
        pieces.push_back({piece.picture, context.Where().toPixels * (placement * piece.transform), piece.tint * color});
    });

    if (!rimAtlas.empty()) {
        const std::vector<DrawContext::Prepared>& rims = library.Prepared(rig, rimAtlas);
        DrawContext white = context;
        white.SetShading({.whiteFill = 1});
        // All rims go down before any piece; painted in turns, a rim would cover the neighbours
        // drawn before it.
        for (const Placed& piece : pieces) white.DrawPreparedInPixels(rims[piece.picture], piece.toPixels, piece.color);
    }
    for (const Placed& piece : pieces)
        context.DrawPreparedInPixels(sprites[piece.picture], piece.toPixels, piece.color);
}
