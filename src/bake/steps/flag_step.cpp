/*
 * Renders each two-letter country flag to a bitmap, sets it into a shared SVG frame and packs the
 * framed pictures into one atlas. The flags are chosen while planning, and the job captures that
 * list, so the pictures baked are those named as its inputs.
 */
#include "bake/steps/flag_step.h"

#include "bake/art/atlas_packer.h"
#include "bake/art/svg_renderer.h"
#include "bake/art/svg_sheet.h"
#include "bake/pipeline/parallel.h"

namespace bake {
namespace {

constexpr std::string_view kFlagFolder = "/usr/share/iso-flags-svg/country-4x3";
constexpr size_t kCountryCodeLength = 2;
constexpr int kFlagWidth = 160;
constexpr int kFlagHeight = 120;

// The frame receives the flag as a data URI under "picture" and its code under "country". Only the
// first sprite of the frame is used, and at(0) throws if it draws none.
Sprite FramedFlag(const Path& flag, const Path& frame) {
    const Bitmap picture = RenderSvg(ReadFile(flag), kFlagWidth, kFlagHeight);
    const Scope values{.values = {{"country", flag.stem()}, {"picture", picture.ToDataUri()}}};
    return SvgSheet(ExpandedXml(frame, values)).RenderAll().at(0);
}

}  // namespace

void PlanFlags(Plan& plan) {
    std::vector<Path> flags = FilesUnder(kFlagFolder, ".svg");
    // A stem of another length is dropped: "fr" stays, "gb-eng" with its six characters goes.
    std::erase_if(flags, [](const Path& flag) { return flag.stem().string().size() != kCountryCodeLength; });
    if (flags.empty()) throw Error("{}: no flags; install the package iso-flags-svg", kFlagFolder);

    const Path frame = plan.Content() / "art/library/flag.svg";
    Job job{.name = "flags", .inputs = ExpandedXml::Sources(frame), .settings = SvgRendererVersion()};
    job.inputs.insert(job.inputs.end(), flags.begin(), flags.end());
    job.run = [flags, frame] {
        std::vector<Sprite> sprites(flags.size());
        // Each task writes only its own element, so the sprites keep the order of the flags
        // whichever finishes first.
        ParallelFor(flags.size(), [&](size_t index) { sprites[index] = FramedFlag(flags[index], frame); });
        return PackAtlas("FlagIcon", std::move(sprites));
    };
    plan.Add(std::move(job));
}

}  // namespace bake
