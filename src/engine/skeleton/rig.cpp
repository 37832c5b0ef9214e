/*
 * Finds a rig's parts by name: bones, slots and switches by searching their lists for an index,
 * clips through their map.
 */
#include "engine/skeleton/rig.h"

namespace {

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

}  // namespace

std::optional<int> Rig::FindBone(std::string_view name) const { return IndexOf(bones, name); }
std::optional<int> Rig::FindSlot(std::string_view name) const { return IndexOf(slots, name); }
std::optional<int> Rig::FindSwitch(std::string_view name) const { return IndexOf(switches, name); }

const RigClip* Rig::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    // Map entries stay in place, so the pointer survives later additions to `clips`.
    return found == clips.end() ? nullptr : &found->second;
}
