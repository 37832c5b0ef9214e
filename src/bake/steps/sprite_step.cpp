/*
 * Turns the SVG sheets of two folders into jobs. Sheets for atlases are grouped by atlas name and
 * each group is packed by one job, while each sheet for textures has a job of its own that writes
 * every sprite separately. The settings carry digests of the code that shapes the output, next to
 * the renderer's version.
 */
#include "bake/steps/sprite_step.h"

#include <algorithm>
#include <iterator>

#include "bake/art/atlas_packer.h"
#include "bake/art/svg_renderer.h"
#include "bake/art/svg_sheet.h"
#include "bake/pipeline/code_digest.h"

namespace bake {
namespace {

void PlanAtlas(Plan& plan, const std::string& name, const std::vector<Path>& sheets) {
    // How sheets are read and pages packed shapes the pages as much as the sheets do.
    Job job{.name = "atlas " + name,
            .settings =
                SvgRendererVersion() + CodeDigest("bake/art/svg_sheet.cpp") + CodeDigest("bake/art/atlas_packer.cpp")};
    // All sheets of an atlas share its pages, so the sources of each one are inputs of the single
    // job.
    for (const Path& sheet : sheets) std::ranges::move(ExpandedXml::Sources(sheet), std::back_inserter(job.inputs));
    job.run = [name, sheets] { return PackAtlas(name, RenderAtlas(sheets)); };
    plan.Add(std::move(job));
}

void PlanTextures(Plan& plan, const std::string& folder, const Path& sheet) {
    // Some are kept as the game's own decoding leaves them.
    Job job{.name = "textures " + folder,
            .inputs = ExpandedXml::Sources(sheet),
            .settings = SvgRendererVersion() + CodeDigest("bake/art/atlas_packer.cpp") +
                        CodeDigest("engine/render/bitmap.cpp") + CodeDigest("engine/render/picture_decoder.cpp") +
                        CodeDigest("engine/render/ready_picture.cpp")};
    job.run = [folder, sheet] {
        Outputs outputs;
        for (Sprite& sprite : SvgSheet(sheet).RenderAll()) {
            // Copied before the sprite is moved away, because the name and the error below still
            // need it.
            const SpriteLayout layout = sprite.layout;
            Outputs files = PackTexture(fmt::format("Texture/{}/{}", folder, layout.name), std::move(sprite));
            // merge takes over only the entries whose path is new and leaves the others in
            // `files`. If a sheet draws "Bag" twice, the second one's files stay behind, which the
            // next line reports rather than dropping one picture silently.
            outputs.merge(files);
            if (!files.empty()) throw ContentError(layout.where, "{} is drawn twice", layout.name);
        }
        return outputs;
    };
    plan.Add(std::move(job));
}

}  // namespace

void PlanSprites(Plan& plan) {
    const Path atlases = plan.Content() / "art/atlases";
    std::map<std::string, std::vector<Path>> sheetsByAtlas;
    for (const Path& sheet : FilesUnder(atlases, ".svg")) {
        // The first part of the relative path, without its extension, names the atlas. Icons.svg
        // and Icons/shop/Bag.svg both give "Icons" and so end up in the same one.
        sheetsByAtlas[sheet.lexically_relative(atlases).begin()->stem()].push_back(sheet);
    }
    for (const auto& [name, sheets] : sheetsByAtlas) PlanAtlas(plan, name, sheets);

    const Path textures = plan.Content() / "art/textures";
    for (const Path& sheet : FilesUnder(textures, ".svg")) {
        // The sheet's path without its extension becomes a folder: ui/Shop.svg with a sprite "Bag"
        // gives "Texture/ui/Shop/Bag".
        PlanTextures(plan, sheet.lexically_relative(textures).replace_extension(), sheet);
    }
}

}  // namespace bake
