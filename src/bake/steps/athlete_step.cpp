#include "bake/steps/athlete_step.h"

#include <set>

#include "bake/art/atlas_packer.h"
#include "bake/art/svg_renderer.h"
#include "bake/athletes/illustrations.h"
#include "bake/athletes/portraits.h"
#include "bake/pipeline/code_digest.h"
#include "bake/pipeline/parallel.h"
#include "data/tables/costume_fit.h"

namespace bake {
namespace {

struct AtlasStyle {
    const char* name;
    float scale;
    float outline;
};

constexpr float kMatchOutline = 10;
constexpr AtlasStyle kAtlases[] = {{"Athlete", 1.25F, Wardrobe::kOutline}, {"AthleteMatch", 0.5F, kMatchOutline}};

// Whole multiples of 4, as measured boxes are, which come to whole pixels at both scales.
constexpr float kMargin = 4;

// A variant adds endings that begin with "_" or "(" to a name.
bool IsNamedOrVariant(std::string_view name, const std::set<std::string, std::less<>>& names) {
    if (names.contains(name)) return true;
    const size_t ending = name.find_last_of("_(");
    return ending != std::string_view::npos && IsNamedOrVariant(name.substr(0, ending), names);
}

// The skins that the sets name, and of the attachments those that a slot or a table names, with their variants.
std::string UsedSkinsXml(const Studio& studio) {
    std::set<std::string> skins{""};
    std::set<std::string, std::less<>> names;
    for (const RigSlot& slot : studio.GetRig().slots) names.insert(slot.attachment);
    for (const CostumeSetData& set : studio.Sets().rows) {
        skins.insert(std::to_string(set.SkinIdx));
        names.insert(set.Attech_eye);
    }
    for (const CostumeData& costume : studio.Costumes().rows) {
        for (const AttachmentInfo& pair : AttachmentsOf(costume)) {
            names.insert(pair.AttachmentName.substr(0, pair.AttachmentName.find("_{n}")));
        }
    }

    return studio.Drawings().SkinsXml([&](const std::string& skin, std::string_view name) {
        return skins.contains(skin) && IsNamedOrVariant(name, names);
    });
}

Outputs BakeRig(const Studio& studio) {
    const Wardrobe& wardrobe = studio.Drawings();
    const std::string skins = UsedSkinsXml(studio);
    Rig used;
    used.Read("skins.xml", skins);

    std::vector<Rect> boxes(used.pictures.size());
    ParallelFor(boxes.size(), [&](size_t i) {
        const Rect bounds = wardrobe.Measure(wardrobe.Markup(used.pictures[i]), kMatchOutline);
        boxes[i] = {bounds.min - kMargin, bounds.max + kMargin};
    });

    Outputs outputs{{"Rigs/Athlete/skins.xml", skins}};
    for (const AtlasStyle& atlas : kAtlases) {
        std::vector<Sprite> sprites(boxes.size());
        ParallelFor(boxes.size(), [&](size_t i) {
            const Rect& box = boxes[i];
            const SpriteLayout layout{
                .name = used.pictures[i], .size = box.Size(), .pivot = Vec2{-box.min.x, box.max.y} / box.Size()};
            sprites[i] = wardrobe.Render(layout, wardrobe.Markup(layout.name), box, atlas.scale, atlas.outline);
        });
        outputs.merge(PackAtlas(atlas.name, std::move(sprites)));
    }
    return outputs;
}

}  // namespace

void PlanAthletes(Plan& plan) {
    const Path content = plan.Content();
    const std::string settings = SvgRendererVersion() + CodeDigest("engine/skeleton/skeleton.cpp") +
                                 CodeDigest("engine/skeleton/rig_reader.cpp") +
                                 CodeDigest("data/tables/costume_fit.cpp");
    const auto add = [&](const char* name, Outputs (*bake)(const Studio&)) {
        plan.Add({.name = name, .inputs = Studio::Sources(content), .settings = settings, .run = [content, bake] {
                      return bake(Studio(content));
                  }});
    };
    add("athlete attachments", BakeRig);
    add("athlete portraits", BakePortraits);
    add("costume icons", BakeCostumeIcons);

    for (const Path& sheet : FilesUnder(content / "art/illustrations", ".svg")) {
        Job job{
            .name = "illustrations " + sheet.stem().string(), .inputs = Studio::Sources(content), .settings = settings};
        for (const Path& source : ExpandedXml::Sources(sheet)) job.inputs.push_back(source);
        job.run = [content, sheet] { return BakeIllustrations(Studio(content), sheet); };
        plan.Add(std::move(job));
    }
}

}  // namespace bake
