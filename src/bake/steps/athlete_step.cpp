#include "bake/steps/athlete_step.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// A match draws a white rim of this many design pixels round each figure, from pictures of its own in
// "AthleteMatchRim", so that the rim is drawn once rather than once for each shift of the figure. A pixel more than
// the 9 that shifted copies drew: copies laid over each other stayed opaque at smaller levels, where one rim softens.
constexpr float kMatchRim = 10;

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
        if (atlas.outline == kMatchOutline) {
            std::vector<Sprite> rims(sprites.size());
            ParallelFor(sprites.size(), [&](size_t i) { rims[i] = RimOf(sprites[i], atlas.scale); });
            outputs.merge(PackAtlas(std::string(atlas.name) + "Rim", std::move(rims)));
        }
        outputs.merge(PackAtlas(atlas.name, std::move(sprites)));
    }
    return outputs;
}

}  // namespace

// Each pixel is covered as far as the nearest of the picture's pixels reaches, whose own edge lies its coverage less
// a half beyond its centre. The rim's edge stays one pixel soft, as the picture's own is, so that smaller levels
// soften the rim no more than they soften the figure.
Sprite RimOf(const Sprite& sprite, float scale) {
    const float reach = kMatchRim * scale;
    const int margin = static_cast<int>(std::ceil(reach));
    const Bitmap& picture = sprite.bitmap;
    Sprite rim{.layout = sprite.layout, .bitmap = Bitmap(picture.Width() + 2 * margin, picture.Height() + 2 * margin)};
    struct Offset {
        int x, y;
        float distance;
    };
    std::vector<Offset> near;
    const int window = margin + 1;
    for (int dy = -window; dy <= window; ++dy) {
        for (int dx = -window; dx <= window; ++dx) {
            const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (distance < reach + 1) near.push_back({dx, dy, distance});
        }
    }
    std::ranges::sort(near, {}, &Offset::distance);
    for (int y = 0; y < rim.bitmap.Height(); ++y) {
        for (int x = 0; x < rim.bitmap.Width(); ++x) {
            float coverage = 0;
            for (const Offset& offset : near) {
                if (offset.distance >= reach + 1 - coverage) break;  // Farther pixels cover no more.
                const int column = x - margin + offset.x;
                const int row = y - margin + offset.y;
                if (column < 0 || row < 0 || column >= picture.Width() || row >= picture.Height()) continue;
                const float alpha = static_cast<float>(picture.At(column, row).a) / 255;
                if (alpha == 0) continue;
                coverage = std::max(coverage, std::clamp(reach + alpha - offset.distance, 0.0F, 1.0F));
            }
            rim.bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255))};
        }
    }
    const float designMargin = static_cast<float>(margin) / scale;
    SpriteLayout& layout = rim.layout;
    const Vec2 oldSize = layout.size;
    layout.size = oldSize + 2 * designMargin;
    layout.pivot = (layout.pivot * oldSize + designMargin) / layout.size;
    return rim;
}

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
