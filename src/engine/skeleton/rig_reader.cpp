/*
 * Reads one XML file of definitions into a `Rig`. Elements are handled in file order and refer by
 * name to what came earlier, so bones precede the slots and poses that use them, and layers
 * precede orders; only `tuckedBy` may point forward and is resolved at the end. Layers and named
 * poses live in the reader and are gone after the file, while the rest gathers in the rig. A clip
 * is first read as whole-figure keys, then split into a curve for each moving channel and a list
 * of switch changes. Mistakes end in `Fail`, which throws.
 */
#include <charconv>

#include <pugixml.hpp>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/skeleton/rig.h"

namespace {

constexpr float kDefaultMixDuration = 0.08f;

// A whole figure at one moment.
struct KeyPose {
    // One entry for each bone and switch known when the pose was read, by their positions in the
    // rig. Bones and switches are therefore declared before the first pose or clip.
    std::vector<BonePose> bones;
    std::vector<std::string> switches;
    float time = 0;
    Arrival arrival = Arrival::Smooth;
};

class RigReader {
public:
    RigReader(Rig& rig, std::string_view fileName, std::string_view xml) : rig(rig), fileName(fileName), xml(xml) {}

    void Read() {
        pugi::xml_document document;
        // The parser works on its own copy, so `xml` stays whole for `Fail` to count lines in.
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result) Fail(result.offset, result.description());

        for (const pugi::xml_node node : document.document_element().children()) {
            const std::string_view kind = node.name();
            if (kind == "bone") {
                ReadBone(node, std::nullopt);
            } else if (kind == "reach") {
                ReadReach(node);
            } else if (kind == "switch") {
                rig.switches.push_back({Text(node, "name"), Text(node, "initial")});
            } else if (kind == "layer") {
                ReadLayer(node);
            } else if (kind == "order") {
                ReadOrder(node);
            } else if (kind == "pose") {
                poses[Text(node, "name")] = ReadPose(node, RestPose());
            } else if (kind == "clip") {
                ReadClip(node);
            } else if (kind == "skin") {
                ReadSkin(node);
            } else {
                Fail(node, fmt::format("unknown element <{}>", kind));
            }
        }
        ResolveTucks();
        // Checked last because the switch may be declared before the orders. An order from an
        // earlier file of the same rig counts too.
        if (const auto order = rig.FindSwitch(Rig::kOrderSwitch)) {
            CheckOrder(document.document_element(), rig.switches[*order].initial);
        }
    }

private:
    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view message) const {
        throw Error("{}:{}: {}", fileName, 1 + std::ranges::count(xml.substr(0, offset), '\n'), message);
    }
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const { Fail(node.offset_debug(), message); }

    std::string Text(pugi::xml_node node, const char* attribute) const {
        if (!node.attribute(attribute)) Fail(node, fmt::format("<{}> needs \"{}\"", node.name(), attribute));
        return node.attribute(attribute).value();
    }

    std::vector<float> Numbers(pugi::xml_node node, std::string_view text) const {
        std::vector<float> numbers;
        for (const std::string_view word : Words(text)) {
            const auto [end, error] = std::from_chars(word.begin(), word.end(), numbers.emplace_back());
            // The whole word has to be used up, so "12px" fails although it begins with a number.
            if (error != std::errc() || end != word.end()) Fail(node, fmt::format("\"{}\" is no number", word));
        }
        return numbers;
    }

    float Number(pugi::xml_node node, const char* attribute, float fallback) const {
        if (!node.attribute(attribute)) return fallback;
        const std::vector<float> numbers = Numbers(node, node.attribute(attribute).value());
        // An attribute that is present but empty fails here too; the fallback is only for one that
        // is absent.
        if (numbers.size() != 1) Fail(node, fmt::format("\"{}\" takes one number", attribute));
        return numbers.front();
    }

    // `find` is any of the rig's three finders, which share a signature. The attribute's name
    // doubles as the noun in the message, as in: unknown target "hand".
    int Lookup(pugi::xml_node node, const char* attribute, decltype(&Rig::FindBone) find) const {
        const std::string name = Text(node, attribute);
        const std::optional<int> index = (rig.*find)(name);
        if (!index) Fail(node, fmt::format("unknown {} \"{}\"", attribute, name));
        return *index;
    }

    // "angle", "x y", "x y angle" or "x y angle scaleX scaleY"; what is left out stays as it is.
    void ReadPlace(pugi::xml_node node, std::string_view text, BonePose& place) const {
        const std::vector<float> numbers = Numbers(node, text);
        // A lone number is the angle, since most joints only turn. Otherwise the numbers fill the
        // channels in order: "10 20 30" sets x, y and angle and leaves the scale.
        if (numbers.size() == 1) {
            place.angle = numbers.front();
            return;
        }
        if (numbers.size() > kBoneChannels.size()) Fail(node, fmt::format("too many numbers in \"{}\"", text));
        for (size_t i = 0; i < numbers.size(); ++i) place.*kBoneChannels[i] = numbers[i];
    }

    void ReadBone(pugi::xml_node node, std::optional<int> parent) {
        Bone bone;
        bone.name = Text(node, "name");
        if (rig.FindBone(bone.name)) Fail(node, fmt::format("a second bone \"{}\"", bone.name));
        bone.parent = parent;
        bone.lag = Number(node, "lag", 0);
        // Looked up before this bone is in the list, so a bone can follow only an earlier one and
        // never itself.
        if (node.attribute("follows"))
            bone.follow = {Lookup(node, "follows", &Rig::FindBone), Number(node, "share", 1)};

        const int index = static_cast<int>(rig.bones.size());
        rig.bones.push_back(std::move(bone));
        // `restPose` grows together with `bones`, so one index serves both.
        ReadPlace(node, node.attribute("at").value(), rig.restPose.emplace_back());
        // Children are added after their parent, which keeps parents earlier in the list. They get
        // its index because the list may move its elements as it grows.
        for (const pugi::xml_node child : node.children("bone")) ReadBone(child, index);
    }

    void ReadReach(pugi::xml_node node) {
        const int end = Lookup(node, "end", &Rig::FindBone);
        const int target = Lookup(node, "target", &Rig::FindBone);
        const std::optional<int> lower = rig.bones[end].parent;
        const std::optional<int> upper = lower ? rig.bones[*lower].parent : std::nullopt;
        // The target has to come before the upper bone, where the reach is stored: with the upper
        // bone at 4, a target at 3 passes and one at 4 fails.
        if (!upper || target >= *upper)
            Fail(node, "the end needs two bones above it, and the target comes before them");
        rig.bones[*upper].reach = {*lower, end, target};
    }

    void ReadLayer(pugi::xml_node node) {
        // A layer name that comes up again in the file adds to the same layer.
        std::vector<int>& layer = layers[Text(node, "name")];
        for (const pugi::xml_node child : node.children("slot")) {
            RigSlot slot;
            slot.name = Text(child, "name");
            if (rig.FindSlot(slot.name)) Fail(child, fmt::format("a second slot \"{}\"", slot.name));
            slot.bone = Lookup(child, "bone", &Rig::FindBone);
            slot.attachment = child.attribute("shows").value();
            if (child.attribute("variedBy")) slot.variedBy = Lookup(child, "variedBy", &Rig::FindSwitch);
            slot.widens = child.attribute("widens").as_bool();
            slot.legible = child.attribute("legible").as_bool();

            // Taken before the slot is appended, so the size is the index it is about to get.
            layer.push_back(static_cast<int>(rig.slots.size()));
            if (child.attribute("tuckedBy")) tucks.emplace_back(layer.back(), child);
            rig.slots.push_back(std::move(slot));
        }
    }

    // The covering slot is in front, so it is declared after the slot that names it.
    void ResolveTucks() {
        for (const auto& [slot, node] : tucks) rig.slots[slot].tuckedBy = Lookup(node, "tuckedBy", &Rig::FindSlot);
    }

    void ReadOrder(pugi::xml_node node) {
        std::vector<int>& order = rig.orders[Text(node, "name")];
        for (const std::string_view name : Words(node.child_value())) {
            const auto layer = layers.find(name);
            if (layer == layers.end()) Fail(node, fmt::format("unknown layer \"{}\"", name));
            // Layers are expanded to slot indices here, so slots added to a layer later do not
            // reach this order.
            order.insert(order.end(), layer->second.begin(), layer->second.end());
        }
        // `rig.slots` counts the slots of earlier files too, but only this file's layers can be
        // named, so orders belong in the file that declares the layers.
        if (order.size() != rig.slots.size()) Fail(node, "an order lists every layer once");
    }

    void CheckOrder(pugi::xml_node node, std::string_view name) const {
        if (!rig.orders.contains(name)) Fail(node, fmt::format("unknown order \"{}\"", name));
    }

    KeyPose RestPose() const {
        KeyPose pose;
        pose.bones = rig.restPose;
        for (const RigSwitch& choice : rig.switches) pose.switches.push_back(choice.initial);
        return pose;
    }

    // Starts from the pose that the element names, or else from `pose`.
    KeyPose ReadPose(pugi::xml_node node, KeyPose pose) const {
        if (node.attribute("pose")) {
            const auto named = poses.find(Text(node, "pose"));
            if (named == poses.end()) Fail(node, fmt::format("unknown pose \"{}\"", Text(node, "pose")));
            // Replaces the whole figure, including what was inherited from the key before; the
            // attributes below then change single parts of it.
            pose = named->second;
        }
        // Time and ease are not inherited: a key without "t" is at 0, and so can only be a clip's
        // first.
        pose.time = Number(node, "t", 0);
        pose.arrival = ReadArrival(node);

        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            // Bones are tried before switches, so a bone takes the attribute when both have the
            // name.
            if (const auto bone = rig.FindBone(name)) {
                // Starts from the inherited place, so a single number turns the bone and leaves
                // its position and scale.
                ReadPlace(node, attribute.value(), pose.bones[*bone]);
            } else if (const auto choice = rig.FindSwitch(name)) {
                if (name == Rig::kOrderSwitch) CheckOrder(node, attribute.value());
                pose.switches[*choice] = attribute.value();
            } else if (name != "name" && name != "pose" && name != "t" && name != "ease") {
                Fail(node, fmt::format("\"{}\" is neither a bone nor a switch", name));
            }
        }
        return pose;
    }

    Arrival ReadArrival(pugi::xml_node node) const {
        const std::string_view ease = node.attribute("ease").as_string("smooth");
        if (ease == "smooth") return Arrival::Smooth;
        if (ease == "linear") return Arrival::Linear;
        if (ease == "snap") return Arrival::Snap;
        if (ease == "settle") return Arrival::Settle;
        Fail(node, fmt::format("unknown ease \"{}\"", ease));
    }

    void ReadClip(pugi::xml_node node) {
        std::vector<KeyPose> keys;
        for (const pugi::xml_node child : node.children("key")) {
            // Each key builds on the one before, so it names only what changes; the first builds
            // on the rest pose.
            KeyPose key = ReadPose(child, keys.empty() ? RestPose() : keys.back());
            if (!keys.empty() && key.time <= keys.back().time) Fail(child, "keys come in order of time");
            keys.push_back(std::move(key));
        }
        if (keys.empty()) Fail(node, "a clip needs a key");

        const bool isCycle = node.attribute("cycle");
        if (isCycle) {
            // Closes the cycle with a copy of the first key: keys at 0 and 0.5 with cycle="1"
            // become three, the last at 1. The copy carries the first key's ease, which thereby
            // shapes the stretch back to the start.
            KeyPose closing = keys.front();
            closing.time = Number(node, "cycle", 0);
            if (closing.time <= keys.back().time) Fail(node, "a cycle ends after its last key");
            keys.push_back(std::move(closing));
        }

        RigClip clip;
        clip.name = Text(node, "name");
        if (rig.FindClip(clip.name)) Fail(node, fmt::format("a second clip \"{}\"", clip.name));
        // Read after the closing key is added, so a cycle's duration is its full length.
        clip.duration = keys.back().time;
        clip.mixDuration = Number(node, "mix", kDefaultMixDuration);
        AddMotions(clip, keys, isCycle);
        AddChoices(clip, keys);
        rig.clips[clip.name] = clip;
    }

    // Only what leaves the rest pose belongs to the clip.
    void AddMotions(RigClip& clip, const std::vector<KeyPose>& keys, bool isCycle) const {
        for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
            for (const auto channel : kBoneChannels) {
                const auto moves = [&](const KeyPose& key) {
                    // Exact comparison works because a value that no key mentions is a plain copy
                    // of the rest pose.
                    return key.bones[bone].*channel != rig.restPose[bone].*channel;
                };
                if (std::ranges::none_of(keys, moves)) continue;

                std::vector<BoneKey> values;
                values.reserve(keys.size());
                // Once one key moves the channel, all keys enter the curve, including those at
                // rest, so that it returns there on time.
                for (const KeyPose& key : keys) values.push_back({key.time, key.bones[bone].*channel, key.arrival});
                clip.motions.push_back({bone, channel, rig.bones[bone].lag, CurveThrough(values, isCycle)});
            }
        }
    }

    void AddChoices(RigClip& clip, const std::vector<KeyPose>& keys) const {
        std::vector<std::string> current = RestPose().switches;
        for (const KeyPose& key : keys) {
            for (int i = 0; i < std::ssize(current); ++i) {
                // Records changes only. From an initial "fist", the keys "fist", "open", "open",
                // "fist" give two choices, at the second and fourth key. A first key at the
                // initial value adds none, so `Choose` leaves the caller's value until the first
                // change. Going through the keys in order gives the sorting that `Choose` needs.
                if (key.switches[i] != current[i]) clip.choices.push_back({i, key.time, key.switches[i]});
            }
            current = key.switches;
        }
    }

    void ReadSkin(pugi::xml_node node) {
        Skin& skin = node.attribute("name") ? rig.skins[Text(node, "name")] : rig.sharedSkin;
        skin.build = Number(node, "build", 1);
        for (const pugi::xml_node child : node.children("attachment")) {
            std::optional<int>& picture = skin.attachments[Text(child, "name")];
            // The entry stays without a picture, which marks an attachment that shows nothing;
            // leaving it out would fall back to the shared skin.
            if (!child.attribute("picture")) continue;
            // A picture gets the next free position at its first use in the file, and later uses
            // share it: with five pictures in the rig, a new one gets 5.
            const auto [entry, isNew] = pictures.emplace(Text(child, "picture"), rig.pictures.size());
            if (isNew) rig.pictures.push_back(entry->first);
            picture = entry->second;
        }
    }

    Rig& rig;
    std::string_view fileName;
    std::string_view xml;
    std::map<std::string, std::vector<int>, std::less<>> layers;
    std::map<std::string, KeyPose> poses;
    std::map<std::string, int> pictures;
    // The nodes belong to the document inside `Read`, so `ResolveTucks` has to run before that
    // returns.
    std::vector<std::pair<int, pugi::xml_node>> tucks;
};

}  // namespace

// Called once for each file of a rig, with a fresh reader that adds to what is there. When it
// throws, the rig keeps whatever was read up to the mistake.
void Rig::Read(std::string_view fileName, std::string_view xml) { RigReader(*this, fileName, xml).Read(); }
