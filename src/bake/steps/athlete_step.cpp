#include "bake/steps/athlete_step.h"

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
// "AthleteMatchRim": each is its picture shifted all round and laid together, so that the rim is drawn once rather
// than once for each shift.
constexpr float kMatchRim = 9;
constexpr int kRimShifts = 8;

// The picture's coverage at a point of it, filtered as the screen would, and clear outside it.
float CoverageAt(const Bitmap& picture, float x, float y) {
    const float left = std::floor(x - 0.5F);
    const float top = std::floor(y - 0.5F);
    const float across = x - 0.5F - left;
    const float down = y - 0.5F - top;
    const auto at = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= picture.Width() || row >= picture.Height()) return 0.0F;
        return static_cast<float>(picture.At(column, row).a) / 255;
    };
    const int column = static_cast<int>(left);
    const int row = static_cast<int>(top);
    return Mix(Mix(at(column, row), at(column + 1, row), across),
               Mix(at(column, row + 1), at(column + 1, row + 1), across), down);
}

Sprite RimOf(const Sprite& sprite, float scale) {
    const float reach = kMatchRim * scale;
    const int margin = static_cast<int>(std::ceil(reach));
    const Bitmap& picture = sprite.bitmap;
    Sprite rim{.layout = sprite.layout, .bitmap = Bitmap(picture.Width() + 2 * margin, picture.Height() + 2 * margin)};
    std::array<Vec2, kRimShifts> shifts;
    for (int shift = 0; shift < kRimShifts; ++shift) {
        shifts[shift] = DirectionOf(360.0F * static_cast<float>(shift) / kRimShifts) * reach;
    }
    for (int y = 0; y < rim.bitmap.Height(); ++y) {
        for (int x = 0; x < rim.bitmap.Width(); ++x) {
            // Copies laid over each other leave clear what each leaves clear.
            float clear = 1;
            for (const Vec2 shift : shifts) {
                clear *= 1 - CoverageAt(picture, static_cast<float>(x - margin) + 0.5F - shift.x,
                                        static_cast<float>(y - margin) + 0.5F - shift.y);
            }
            rim.bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(std::lround((1 - clear) * 255))};
        }
    }
    const float designMargin = static_cast<float>(margin) / scale;
    SpriteLayout& layout = rim.layout;
    const Vec2 oldSize = layout.size;
    layout.size = oldSize + 2 * designMargin;
    layout.pivot = (layout.pivot * oldSize + designMargin) / layout.size;
    return rim;
}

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
