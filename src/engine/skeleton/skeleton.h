// One figure of a rig: the clips it plays, its skin and what each of its slots shows.
// It is posed only when a bone or its pieces are asked for, so a figure that nobody draws costs next to nothing.
// A name that the rig does not know is an error and throws, except in the `Find` and `Has` methods.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/skeleton/clip_track.h"
#include "engine/skeleton/rig.h"

class Skeleton {
public:
    // A picture in its place, in the skeleton's design pixels.
    struct Piece {
        int slot = 0;
        int picture = 0;
        Affine transform;
        Color tint;
    };

    explicit Skeleton(std::shared_ptr<const Rig> rig);

    const Rig& GetRig() const { return *rig; }

    // Higher tracks play over lower ones.
    void Play(std::string_view clip, bool loop, int track = 0);
    void Queue(std::string_view clip, bool loop, int track = 0);
    void Stop(int track = 0);
    void Advance(float seconds);
    // The track's current clip with its time and mix duration; none on a track that plays nothing.
    const ClipTrack::Entry* Playing(int track = 0) const;
    // Empty on a track that plays nothing.
    std::string_view ClipName(int track = 0) const;

    // Slots keep their attachment names and show the new skin's pictures for them.
    void SetSkin(std::string_view name);
    bool HasAttachment(std::string_view slot, std::string_view attachment) const;
    void SetAttachment(std::string_view slot, std::string_view attachment);
    void ClearSlot(std::string_view slot);
    // The name of the variant that the slot shows now; empty for an empty slot.
    std::string_view ShownAttachment(std::string_view slot) const;
    void SetSlotTint(std::string_view slot, Color tint);

    std::optional<int> FindBone(std::string_view name) const { return rig->FindBone(name); }
    // From the bone's coordinates to the skeleton's.
    const Affine& BoneTransform(int bone) const;
    // The bone's turn in its parent.
    float BoneRotation(int bone) const;
    // These two hold over every clip.
    void SetBoneRotation(int bone, float degrees);
    void SetBoneScale(int bone, Vec2 scale);

    // What is to be drawn, from back to front, as it will be once the clips have run `lead` seconds more.
    std::vector<Piece> Pieces(bool mirrored, float lead = 0) const;
    // The same one at a time, for a caller that only reads them.
    template <class Visit>
    void ForEachPiece(bool mirrored, float lead, Visit&& visit) const {
        EnsurePosed(lead);
        for (const DrawnSlot& drawn : DrawnSlots()) {
            Affine transform = transforms[drawn.bone];
            if (drawn.widens) transform.x *= skin->build;
            if (drawn.legible && mirrored) transform.x *= -1;
            visit(Piece{drawn.slot, drawn.picture, transform, slots[drawn.slot].tint});
        }
    }

private:
    using Attachment = decltype(Skin::attachments)::value_type;

    struct SlotState {
        std::string attachment;
        Color tint;
        // The last look-up, good for as long as the variant stays the same.
        mutable std::optional<std::string_view> variant;
        mutable const Attachment* shown = nullptr;
    };
    struct BoneOverride {
        std::optional<float> angle;
        std::optional<Vec2> scale;
    };
    // A slot that shows a picture, in the order of drawing.
    struct DrawnSlot {
        int slot = 0;
        int picture = 0;
        int bone = 0;
        bool widens = false;
        bool legible = false;
    };

    const RigClip& ClipNamed(std::string_view name) const;
    int SlotNamed(std::string_view name) const;
    ClipTrack& EditTrack(int track);
    const Attachment* FindVariant(std::string_view name, std::string_view variant) const;
    const Attachment* Shown(int slot) const;
    void EnsurePosed(float lead = 0) const;
    // For the switches of the last pose.
    const std::vector<DrawnSlot>& DrawnSlots() const;
    void SolveReach(int upper, const Bone::Reach& reach, const Affine& parent) const;

    std::shared_ptr<const Rig> rig;
    const Skin* skin;
    std::vector<ClipTrack> tracks;
    std::vector<SlotState> slots;
    std::vector<BoneOverride> overrides;

    mutable bool isPosed = false;
    mutable float posedLead = 0;
    mutable std::vector<BonePose> pose;
    mutable std::vector<Affine> transforms;
    mutable std::vector<std::string_view> switches;
    mutable ClipTrack ahead;
    // What a pose draws changes only with the switches, the skin and the slots, far less often than the pose. Clips
    // flip some switches back and forth, a hand open and closed, so the last few sets are kept.
    struct DrawnSet {
        std::vector<std::string_view> switches;
        std::vector<DrawnSlot> slots;
    };
    mutable std::vector<DrawnSet> drawnSets;
    mutable size_t lastDrawnSet = 0;
    mutable bool areDrawnSlotsStale = true;
};
