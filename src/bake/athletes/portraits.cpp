/*
 * Poses figures from the rig and frames them as square pictures. Portraits and icons go the same
 * way: dress a Skeleton, turn its pieces into markup, choose a Framing, and let Frame render it.
 * Faces and thumbnails use fixed framings, so that heads are cut alike, while illustrations and
 * icons are framed around what was measured. The drawing runs in parallel, and the atlases are
 * packed after it from the collected sprites.
 */
#include "bake/athletes/portraits.h"

#include "bake/art/atlas_packer.h"
#include "bake/pipeline/parallel.h"
#include "data/tables/costume_fit.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

// Its data() is passed on as a C string in DrawIcon, so this has to stay a whole literal with its
// closing null.
constexpr std::string_view kDisplayClip = "still_display";
constexpr std::string_view kMannequin = "mannequin";

// A square picture: its side in design pixels, and what it shows of a figure whose feet are at 0,0, with y down.
struct Framing {
    float side;
    Vec2 centre;
    // The side of the square that is shown, in the figure's units. Side divided by span is the
    // scale.
    float span;
};

// Shows x from -80 to 76 and y from -455 to -299, as half the span is 78. The centre's y is
// negative because the figure stands above its feet.
constexpr Framing kFace{192, {-2, -377}, 156};
constexpr Framing kThumbnail{256, {-6, -360}, 226};
constexpr float kIllustrationSide = 1000;
constexpr float kIllustrationSpan = 540;  // A larger figure is shrunk to fit.
constexpr float kIllustrationMargin = 12;
constexpr float kIconSide = 160;
// Keeps small items from being enlarged past 160 / 96, about 1.67 times.
constexpr float kIconSmallestSpan = 96;
constexpr float kIconMargin = 3;

Sprite Frame(const Studio& studio, const std::string& name, const std::string& markup, const Framing& framing) {
    const Vec2 half(framing.span / 2);
    return studio.Drawings().Render({.name = name, .size = Vec2(framing.side)}, markup,
                                    {framing.centre - half, framing.centre + half}, framing.side / framing.span);
}

// The longer side with its margins decides the span. For an illustration, 400 by 500 needs 524 and
// gets the smallest span of 540, while 500 by 530 needs 554 and is shrunk.
Framing Around(const Rect& bounds, float side, float smallestSpan, float margin) {
    return {side, bounds.Centre(),
            std::max({smallestSpan, bounds.Size().x + 2 * margin, bounds.Size().y + 2 * margin})};
}

struct Portrait {
    Sprite face;
    Sprite thumbnail;
    Outputs illustration;
};

Portrait DrawPortrait(const Studio& studio, pugi::xml_node element) try {
    const std::string name = element.attribute("name").value();
    const size_t row = element.attribute("set").as_uint();
    if (row >= studio.Sets().rows.size()) throw Error("there is no costume set {}", row);
    const CostumeSetData& set = studio.Sets().rows[row];

    Skeleton figure = studio.Dressed(set, element.attribute("still").value());
    if (element.attribute("ball").as_bool()) figure.SetAttachment("ball", "ball");
    const std::string whole = studio.Markup(figure.Pieces(false));
    // Measured before the rim filter is added, so what the filter draws outside the figure has to
    // fit in the margin.
    const Framing framing =
        Around(studio.Drawings().Measure(whole), kIllustrationSide, kIllustrationSpan, kIllustrationMargin);
    Sprite illustration = Frame(studio, name, fmt::format(R"svg(<g filter="url(#rim)">{}</g>)svg", whole), framing);

    // The face and the thumbnail are two framings of the same pose, so its markup is made once.
    const std::string bust = studio.Markup(studio.Dressed(set, element.attribute("bust").value()).Pieces(false));
    return {Frame(studio, name, bust, kFace), Frame(studio, name, bust, kThumbnail),
            PackTrimmedTexture("Texture/Unit/Illust/" + name, std::move(illustration))};
} catch (const Error& error) {
    throw ContentError(studio.Drawings().Xml().Where(element), "{}", error.what());
}

// Compares whole words, so "arm" is not found in "forearm hand". A missing attribute lists
// nothing.
bool Lists(pugi::xml_attribute list, std::string_view word) {
    const std::vector<std::string_view> words = Words(list.value());
    return std::ranges::find(words, word) != words.end();
}

Sprite DrawIcon(const Studio& studio, const CostumeData& costume, const SourceLine& where) {
    // The first <icon> that lists the part wins if several do.
    const pugi::xml_node setting = studio.Drawings().Xml().Root().find_child([&](pugi::xml_node element) {
        return element.name() == std::string_view("icon") && Lists(element.attribute("parts"), costume.PartsType);
    });
    if (!setting) throw ContentError(where, "no <icon> shows the part \"{}\"", costume.PartsType);
    if (costume.Icon == kNone) throw ContentError(where, "{} names no icon", costume.Key);

    Skeleton figure = studio.Figure(kMannequin, setting.attribute("still").as_string(kDisplayClip.data()));
    figure.SetAttachment(kEyeSlot, "bright/brown");
    Studio::Wear(figure, costume, costume.FootType);

    const std::vector<AttachmentInfo> worn = AttachmentsOf(costume);
    std::vector<Skeleton::Piece> pieces = figure.Pieces(false);
    // Leaves the costume's own slots and those under "show". "hide" is tested first, so it removes
    // a slot even if the costume fills it.
    std::erase_if(pieces, [&](const Skeleton::Piece& piece) {
        const std::string& slot = studio.GetRig().slots[piece.slot].name;
        const bool isWorn = std::ranges::find(worn, slot, &AttachmentInfo::SlotName) != worn.end();
        return Lists(setting.attribute("hide"), slot) || !(isWorn || Lists(setting.attribute("show"), slot));
    });

    const std::string markup = studio.Markup(pieces);
    // Measuring comes after the removal, so the icon is centred on what is still visible and not
    // on the whole mannequin.
    const Framing framing = Around(studio.Drawings().Measure(markup), kIconSide, kIconSmallestSpan, kIconMargin);
    Sprite icon = Frame(studio, costume.Icon, markup, framing);
    // Frame sets no source line, so the costume's row is filled in here for later messages about
    // the sprite.
    icon.layout.where = where;
    return icon;
}

}  // namespace

Outputs BakePortraits(const Studio& studio) {
    const auto elements = studio.Drawings().Xml().Root().select_nodes("portrait");
    std::vector<Portrait> portraits(elements.size());
    // Each task fills the place of its own element, so the atlases receive their sprites in
    // document order whichever task ends first.
    ParallelFor(elements.size(), [&](size_t i) { portraits[i] = DrawPortrait(studio, elements[i].node()); });

    Outputs outputs;
    std::vector<Sprite> faces;
    std::vector<Sprite> thumbnails;
    for (Portrait& portrait : portraits) {
        faces.push_back(std::move(portrait.face));
        thumbnails.push_back(std::move(portrait.thumbnail));
        outputs.merge(portrait.illustration);
    }
    outputs.merge(PackAtlas("UnitFace", std::move(faces)));
    outputs.merge(PackAtlas("UnitThumbnail", std::move(thumbnails)));
    return outputs;
}

Outputs BakeCostumeIcons(const Studio& studio) {
    const SourceRows<CostumeData>& costumes = studio.Costumes();
    std::vector<Sprite> icons(costumes.rows.size());
    // `rows` and `lines` run side by side: the same index gives a costume and the place it was
    // read from.
    ParallelFor(icons.size(), [&](size_t i) { icons[i] = DrawIcon(studio, costumes.rows[i], costumes.lines[i]); });
    return PackAtlas("CostumeIcon", std::move(icons));
}

}  // namespace bake
