/*
 * Turns each <athlete> in a sheet's drawings into an embedded image, then renders and packs the
 * drawings. WithAthletes parses a copy of a drawing's markup and DrawAthlete rewrites the elements
 * in place, so by the time the sheet renders it, only ordinary SVG is left. The athletes are
 * rendered with the studio's definitions and the rest of the picture with those of its own sheet.
 */
#include "bake/athletes/illustrations.h"

#include <sstream>

#include "bake/art/atlas_packer.h"
#include "bake/pipeline/parallel.h"

namespace bake {
namespace {

// Figures are drawn finer than their picture, because they are placed between its pixels.
constexpr float kOversampling = 2;

// The athletes have a style sheet of their own, so a figure enters the picture as an image.
void DrawAthlete(const Studio& studio, pugi::xml_node element, float pictureScale) {
    // A missing attribute reads as 0 and so means the first costume set.
    const size_t row = element.attribute("set").as_uint();
    if (row >= studio.Sets().rows.size()) throw Error("there is no costume set {}", row);
    Skeleton figure = studio.Dressed(studio.Sets().rows[row], element.attribute("clip").value());
    figure.Advance(element.attribute("time").as_float());
    const bool isMirrored = element.attribute("mirrored").as_bool();

    const std::string markup =
        fmt::format(R"svg(<g filter="url(#rim)">{}</g>)svg", studio.Markup(figure.Pieces(isMirrored)));
    const Rect box = studio.Drawings().Measure(markup);
    // The scale includes every later enlargement: a size of 0.5 in a picture of scale 2 is
    // rendered at 0.5 * 2 * 2 = 2.
    const float size = element.attribute("size").as_float(1);
    const Sprite sprite = studio.Drawings().Render({.name = "athlete", .size = box.Size()}, markup, box,
                                                   size * pictureScale * kOversampling);

    // A negative x scale flips the figure about its own x = 0, which stays on the given position:
    // at x = 100 and size 1, a point 10 to the right lands on 90.
    const std::string place = fmt::format("translate({} {}) scale({} {})", element.attribute("x").as_float(),
                                          element.attribute("y").as_float(), isMirrored ? -size : size, size);
    element.set_name("image");
    // Everything needed from the old attributes must be read before this, as x and y return below
    // with another meaning: the corner of the box in the figure's own coordinates.
    element.remove_attributes();
    element.append_attribute("transform") = place.c_str();
    element.append_attribute("x") = box.min.x;
    element.append_attribute("y") = box.min.y;
    element.append_attribute("width") = box.Size().x;
    element.append_attribute("height") = box.Size().y;
    element.append_attribute("href") = sprite.bitmap.ToDataUri().c_str();
}

Drawing WithAthletes(const Studio& studio, Drawing drawing) try {
    pugi::xml_document document;
    // The <g> gives the markup a single root, however many elements it has, so printing the first
    // child prints them all.
    document.load_string(fmt::format("<g>{}</g>", drawing.markup).c_str());
    // The nodes are collected before the loop starts, so renaming them inside it does not disturb
    // the search.
    for (const pugi::xpath_node& found : document.select_nodes("//athlete"))
        DrawAthlete(studio, found.node(), drawing.scale);
    std::ostringstream text;
    document.first_child().print(text, "", pugi::format_raw);
    drawing.markup = text.str();
    return drawing;
} catch (const Error& error) {
    throw ContentError(drawing.layout.where, "{}", error.what());
}

}  // namespace

Outputs BakeIllustrations(const Studio& studio, const Path& sheet) {
    const SvgSheet pictures(sheet);
    std::vector<Outputs> files(pictures.Drawings().size());
    ParallelFor(files.size(), [&](size_t i) {
        const Drawing& drawing = pictures.Drawings()[i];
        const std::string path = fmt::format("Texture/{}/{}", sheet.stem().string(), drawing.layout.name);
        // The parsed sheet is shared by all tasks, so each works on its own copy of the drawing
        // and fills its own place in `files`.
        files[i] = PackTexture(path, pictures.Render(WithAthletes(studio, drawing)));
    });
    Outputs outputs;
    for (Outputs& picture : files) outputs.merge(picture);
    return outputs;
}

}  // namespace bake
