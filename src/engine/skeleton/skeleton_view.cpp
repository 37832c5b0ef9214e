#include "engine/skeleton/skeleton_view.h"

#include "engine/render/draw_context.h"
#include "engine/scene/frame_clock.h"
#include "engine/skeleton/rig_library.h"

REGISTER_COMPONENT(SkeletonView);

namespace {

struct PreparedPiece {
    int picture = 0;
    DrawContext::Prepared sprite;
    Affine transform;
    Color color;
};

void DrawPieces(DrawContext& context, std::span<const PreparedPiece> pieces, const Affine& placement) {
    for (const PreparedPiece& piece : pieces)
        context.DrawPrepared(piece.sprite, placement * piece.transform, piece.color);
}

}  // namespace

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
    return Owner().ToWorld(skeleton->BoneTransform(*index).origin / pixelsPerUnit);
}

void SkeletonView::OnFrame() {
    if (!steppedByHand) GetSkeleton().Advance(Service<FrameClock>().DeltaTime(unscaledTime));
}

void SkeletonView::Draw(DrawContext& context) {
    const bool mirrored = context.Where().toPixels.Determinant() * context.Where().view.Determinant() < 0;
    const std::vector<Sprite>& sprites = Service<RigLibrary>().Sprites(rig, atlas);
    // The rim draws every piece again, so each is looked up once.
    std::vector<PreparedPiece> pieces;
    for (const Skeleton::Piece& piece : GetSkeleton().Pieces(mirrored, drawnLead)) {
        pieces.push_back(
            {piece.picture, DrawContext::Prepare(sprites[piece.picture]), piece.transform, piece.tint * color});
    }
    const Vec2 scale = Vec2{1, 1} / pixelsPerUnit;

    if (!rimAtlas.empty()) {
        const std::vector<Sprite>& rims = Service<RigLibrary>().Sprites(rig, rimAtlas);
        DrawContext white = context;
        white.SetShading({.whiteFill = 1});
        const Affine placement = Affine::From({}, 0, scale);
        for (const PreparedPiece& piece : pieces) {
            white.DrawPrepared(DrawContext::Prepare(rims[piece.picture]), placement * piece.transform, piece.color);
        }
    }
    DrawPieces(context, pieces, Affine::From({}, 0, scale));
}
