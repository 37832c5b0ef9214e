/*
 * Turns the clips on a figure's tracks into bone transforms and a list of pictures to draw. The
 * setters only change state and mark what is out of date: `isPosed` for clips and bones,
 * `areDrawnSlotsStale` for skin, attachments and tints. The work is put off to the const readers,
 * which call EnsurePosed for the pose and its switches, and then Shown or DrawnSlots to pick
 * pictures by those switches. As these readers write the mutable caches, one figure must not be
 * read from two threads at once.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"

namespace {

// Limbs are drawn hanging straight down.
constexpr float kLimbDirection = -90;

// The angle between the sides `a` and `b` of a triangle; 0 or 180 when the sides cannot close.
float CornerAngle(float a, float b, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give (9 + 16 - 25) / 24 = 0, so 90
    // degrees. The floor under the divisor keeps a side of length zero from dividing by zero, and
    // the clamp below keeps acos from answering NaN.
    const float cosine = (a * a + b * b - opposite * opposite) / std::max(2 * a * b, 1e-6f);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

// `source` has been moved from after the first initializer, so the others read `rig`, which must
// stay declared before them. `skin` points into the rig, which the shared pointer keeps alive.
Skeleton::Skeleton(std::shared_ptr<const Rig> source)
    : rig(std::move(source)), skin(&rig->sharedSkin), slots(rig->slots.size()), overrides(rig->bones.size()) {
    for (size_t i = 0; i < slots.size(); ++i) slots[i].attachment = rig->slots[i].attachment;
}

void Skeleton::Play(std::string_view clip, bool loop, int track) { EditTrack(track).Play(ClipNamed(clip), loop); }
void Skeleton::Queue(std::string_view clip, bool loop, int track) { EditTrack(track).Queue(ClipNamed(clip), loop); }
// The track is emptied, not erased, so the ones above it keep their numbers.
void Skeleton::Stop(int track) { EditTrack(track) = {}; }

void Skeleton::Advance(float seconds) {
    for (ClipTrack& track : tracks) track.Advance(seconds);
    // The drawn sets stay, because they are looked up by switches and not by time.
    isPosed = false;
}

const ClipTrack::Entry* Skeleton::Playing(int track) const {
    // A track past the end was never played and gives null; a negative one gets as far as `at` and
    // throws.
    return track < std::ssize(tracks) ? tracks.at(track).Current() : nullptr;
}

std::string_view Skeleton::ClipName(int track) const {
    const ClipTrack::Entry* entry = Playing(track);
    return entry ? std::string_view(entry->clip->name) : std::string_view();
}

void Skeleton::SetSkin(std::string_view name) {
    const auto found = rig->skins.find(name);
    if (found == rig->skins.end()) throw Error("the rig has no skin \"{}\"", name);
    skin = &found->second;
    // The remembered look-ups point into the old skin, so every slot has to search again.
    for (SlotState& slot : slots) slot.variant.reset();
    areDrawnSlotsStale = true;
}

bool Skeleton::HasAttachment(std::string_view slot, std::string_view attachment) const {
    const std::optional<int> index = rig->FindSlot(slot);
    if (!index) return false;
    const std::optional<int> variedBy = rig->slots[*index].variedBy;
    // Asks with the switch's initial value instead of its present one, so the answer does not
    // depend on the clips that are playing.
    return FindVariant(attachment, variedBy ? rig->switches[*variedBy].initial : "") != nullptr;
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    SlotState& state = slots[SlotNamed(slot)];
    if (!HasAttachment(slot, attachment)) throw Error("the rig has no attachment \"{}\" for \"{}\"", attachment, slot);
    state.attachment = attachment;
    // Shown searches again only when the variant differs, so without this the slot would keep the
    // previous attachment's picture.
    state.variant.reset();
    areDrawnSlotsStale = true;
}

void Skeleton::ClearSlot(std::string_view slot) {
    // Slots tucked by this one may change too, as Shown checks whether the slot that tucks them is
    // empty.
    slots[SlotNamed(slot)].attachment.clear();
    areDrawnSlotsStale = true;
}

std::string_view Skeleton::ShownAttachment(std::string_view slot) const {
    EnsurePosed();
    const Attachment* shown = Shown(SlotNamed(slot));
    return shown ? std::string_view(shown->first) : std::string_view();
}

void Skeleton::SetSlotTint(std::string_view slot, Color tint) {
    slots[SlotNamed(slot)].tint = tint;
    // The colour itself is read afresh for each piece, but a tint without alpha leaves the slot
    // out of the drawn sets.
    areDrawnSlotsStale = true;
}

const Affine& Skeleton::BoneTransform(int bone) const {
    // Poses without lead, so asking for a bone after a draw that ran ahead poses the figure again.
    EnsurePosed();
    return transforms.at(bone);
}

float Skeleton::BoneRotation(int bone) const {
    EnsurePosed();
    return pose.at(bone).angle;
}

void Skeleton::SetBoneRotation(int bone, float degrees) {
    overrides.at(bone).angle = degrees;
    isPosed = false;
}

void Skeleton::SetBoneScale(int bone, Vec2 scale) {
    overrides.at(bone).scale = scale;
    isPosed = false;
}

std::vector<Skeleton::Piece> Skeleton::Pieces(bool mirrored, float lead) const {
    std::vector<Piece> pieces;
    ForEachPiece(mirrored, lead, [&](const Piece& piece) { pieces.push_back(piece); });
    return pieces;
}

const RigClip& Skeleton::ClipNamed(std::string_view name) const {
    const RigClip* clip = rig->FindClip(name);
    if (!clip) throw Error("the rig has no clip \"{}\"", name);
    return *clip;
}

int Skeleton::SlotNamed(std::string_view name) const {
    const std::optional<int> index = rig->FindSlot(name);
    if (!index) throw Error("the rig has no slot \"{}\"", name);
    return *index;
}

ClipTrack& Skeleton::EditTrack(int track) {
    // Playing on track 2 of a new figure makes tracks 0 and 1 as well.
    if (track >= std::ssize(tracks)) tracks.resize(track + 1);
    isPosed = false;
    return tracks.at(track);
}

// For `hand` and `open` this tries `hand_open` in the worn skin, then in the shared one, and only
// then `hand` in each. A variant in the shared skin therefore wins over a plain attachment in the
// worn one.
const Skeleton::Attachment* Skeleton::FindVariant(std::string_view name, std::string_view variant) const {
    for (const std::string& candidate : {fmt::format("{}_{}", name, variant), std::string(name)}) {
        for (const Skin* source : {skin, &rig->sharedSkin}) {
            const auto found = source->attachments.find(candidate);
            if (found != source->attachments.end()) return &*found;
        }
    }
    return nullptr;
}

// Needs the switches of a pose, so EnsurePosed must have run.
const Skeleton::Attachment* Skeleton::Shown(int index) const {
    const SlotState& state = slots[index];
    if (state.attachment.empty()) return nullptr;

    const RigSlot& slot = rig->slots[index];
    std::string_view variant = slot.variedBy ? switches[*slot.variedBy] : std::string_view();
    if (slot.tuckedBy && !slots[*slot.tuckedBy].attachment.empty()) variant = Rig::kTucked;
    // An unset `variant` differs even from an empty one, so the first call searches. A search that
    // found nothing is remembered too.
    if (state.variant != variant) {
        state.variant = variant;
        state.shown = FindVariant(state.attachment, variant);
    }
    return state.shown;
}

void Skeleton::EnsurePosed(float lead) const {
    if (isPosed && lead == posedLead) return;
    isPosed = true;
    posedLead = lead;

    // Each pose starts over from the rest pose and the initial switches, so a stopped clip leaves
    // nothing behind.
    pose = rig->restPose;
    switches.clear();
    for (const RigSwitch& choice : rig->switches) switches.emplace_back(choice.initial);
    for (const ClipTrack& track : tracks) {
        // Running ahead plays a copy forward; the copy keeps its memory from one pose to the next.
        const ClipTrack* posed = &track;
        if (lead > 0) {
            ahead = track;
            ahead.Advance(lead);
            posed = &ahead;
        }
        posed->Pose(pose);
        posed->Choose(switches);
    }

    transforms.resize(pose.size());
    // Parents and reach targets must come before the bone that uses them, or it would read
    // transforms of an earlier pose. SolveReach also writes the angles of the lower and end bones,
    // which must still be waiting for their turn.
    for (int i = 0; i < std::ssize(pose); ++i) {
        const Bone& bone = rig->bones[i];
        const Affine parent = bone.parent ? transforms[*bone.parent] : Affine{};
        if (bone.reach) SolveReach(i, *bone.reach, parent);
        // The order settles who wins. An angle of 10 that follows a bone at 40 with a share of 0.5
        // becomes 30, and an override then replaces it altogether.
        if (bone.follow) pose[i].angle += pose[bone.follow->bone].angle * bone.follow->share;
        if (overrides[i].angle) pose[i].angle = *overrides[i].angle;
        if (const auto& scale = overrides[i].scale) {
            pose[i].scaleX = scale->x;
            pose[i].scaleY = scale->y;
        }
        transforms[i] = parent * pose[i].Transform();
    }
}

const std::vector<Skeleton::DrawnSlot>& Skeleton::DrawnSlots() const {
    // Enough for the switches that one clip flips; room for them is kept, so no set moves while it is read.
    constexpr size_t kKeptSets = 8;
    // The values are the rig's and the clips' own texts, so an unchanged switch mostly has the same address.
    const auto same = [this](const DrawnSet& set) {
        return std::ranges::equal(set.switches, switches, [](std::string_view a, std::string_view b) {
            return (a.data() == b.data() && a.size() == b.size()) || a == b;
        });
    };
    // A set records only its switches, so a change of skin, attachment or tint has to drop them
    // all.
    if (std::exchange(areDrawnSlotsStale, false)) drawnSets.clear();
    if (lastDrawnSet < drawnSets.size() && same(drawnSets[lastDrawnSet])) return drawnSets[lastDrawnSet].slots;
    const auto known = std::ranges::find_if(drawnSets, same);
    lastDrawnSet = static_cast<size_t>(known - drawnSets.begin());
    if (known != drawnSets.end()) return known->slots;

    // A ninth combination drops the eight kept ones. Clearing leaves the vector its room, so the
    // reserve allocates only once.
    if (drawnSets.size() == kKeptSets) drawnSets.clear();
    drawnSets.reserve(kKeptSets);
    lastDrawnSet = drawnSets.size();
    DrawnSet& drawn = drawnSets.emplace_back(DrawnSet{.switches = switches});
    const std::optional<int> orderSwitch = rig->FindSwitch(Rig::kOrderSwitch);
    // Without an order switch the list stays empty, is kept like any other, and nothing is drawn.
    if (!orderSwitch) return drawn.slots;
    for (const int index : rig->orders.find(switches[*orderSwitch])->second) {
        const Attachment* shown = Shown(index);
        if (!shown || !shown->second || slots[index].tint.a <= 0) continue;
        const RigSlot& slot = rig->slots[index];
        drawn.slots.push_back({index, *shown->second, slot.bone, slot.widens, slot.legible});
    }
    return drawn.slots;
}

// The joint bends forwards, like a knee. A target out of reach leaves the limb straight and pointing at it.
void Skeleton::SolveReach(int upper, const Bone::Reach& reach, const Affine& parent) const {
    // Brought into the space of the upper bone's parent, where `pose[upper]` is given too.
    const Affine target = parent.Inverse() * transforms[reach.target];
    const Vec2 toTarget = target.origin - Vec2{pose[upper].x, pose[upper].y};
    // Limbs hang along negative y, so a joint at y -50 means a length of 50.
    const float upperLength = -pose[reach.lower].y;
    const float lowerLength = -pose[reach.end].y;
    const float distance = Length(toTarget);

    // With both lengths 50 and the target 70.7 straight below, the upper bone turns by -90 + 90 +
    // 45 = 45 and the lower one by 90 - 180 = -90.
    pose[upper].angle = AngleOf(toTarget) - kLimbDirection + CornerAngle(upperLength, distance, lowerLength);
    pose[reach.lower].angle = CornerAngle(upperLength, lowerLength, distance) - 180;
    // Takes off the turns of both limb bones, so the end points the way its target does: for an
    // unturned target in the example above, 0 - 45 + 90 = 45.
    pose[reach.end].angle = AngleOf(target.x) - pose[upper].angle - pose[reach.lower].angle;
}
