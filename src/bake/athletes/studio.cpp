/*
 * Loads the drawings, the rig and both costume tables, then proves the tables by dressing trial
 * figures, so that a bad row stops the constructor. After that, Figure and Dressed pose figures on
 * the shared rig, Wear puts one costume on a figure, and Markup turns the pieces of a figure into
 * SVG by looking up each picture in the wardrobe.
 */
#include "bake/athletes/studio.h"

#include "data/tables/costume_fit.h"

namespace bake {
namespace {

Path ArtFolder(const Path& content) { return content / "art/athletes"; }
Path CostumesFile(const Path& content) { return content / "tables/CostumeData.csv"; }
Path SetsFile(const Path& content) { return content / "tables/CostumeSetData.csv"; }

std::shared_ptr<const Rig> ReadRig(const Path& folder, const Wardrobe& wardrobe) {
    auto rig = std::make_shared<Rig>();
    for (const Path& file : FilesUnder(folder, ".xml")) rig->Read(file.string(), ReadFile(file));
    // The filter accepts everything, so the rig knows each attachment that the tables might name.
    rig->Read("the wardrobe", wardrobe.SkinsXml([](const auto&, const auto&) { return true; }));
    return rig;
}

template <class Row, class Action>
void CheckEach(const SourceRows<Row>& source, Action check) {
    for (size_t i = 0; i < source.rows.size(); ++i) {
        try {
            check(source.rows[i]);
        } catch (const Error& error) {
            // Whatever goes wrong inside a check is thrown again with the place of its row in the
            // table.
            throw ContentError(source.lines[i], "{}", error.what());
        }
    }
}

}  // namespace

// Members are built in the order the header declares them; the wardrobe must stay ahead of the
// rig, which is read from it.
Studio::Studio(const Path& content)
    : wardrobe(ArtFolder(content)),
      rig(ReadRig(RigFolder(content), wardrobe)),
      costumes(ReadCsv<CostumeData>(CostumesFile(content))),
      sets(ReadCsv<CostumeSetData>(SetsFile(content))) {
    CheckTables();
}

// Names the files that the constructor reads; a new input belongs in both.
std::vector<Path> Studio::Sources(const Path& content) {
    std::vector<Path> sources = Wardrobe::Sources(ArtFolder(content));
    for (const Path& file : FilesUnder(RigFolder(content), ".xml")) sources.push_back(file);
    sources.insert(sources.end(), {CostumesFile(content), SetsFile(content)});
    return sources;
}

// Sets are checked first, because the costumes are then tried on the skin of the first set, which
// is known to exist by that time.
void Studio::CheckTables() const {
    CheckEach(sets, [&](const CostumeSetData& set) {
        Skeleton figure(rig);
        figure.SetSkin(std::to_string(set.SkinIdx));
        if (set.Attech_eye != kNone) figure.SetAttachment(kEyeSlot, set.Attech_eye);
        for (const std::string& key : set.Keys()) {
            if (key != kBarePart && !FindCostume(key)) throw Error("there is no costume \"{}\"", key);
        }
    });
    if (sets.rows.empty()) return;

    CheckEach(costumes, [&](const CostumeData& costume) {
        Skeleton figure(rig);
        figure.SetSkin(std::to_string(sets.rows.front().SkinIdx));
        // Socks change their attachment with the foot type, so both variants must exist.
        for (const int footType : {0, 1}) Wear(figure, costume, footType);
    });
}

// The pointer leads into the table held by this Studio and is null for an unknown key.
const CostumeData* Studio::FindCostume(std::string_view key) const {
    const auto found = std::ranges::find(costumes.rows, key, &CostumeData::Key);
    return found == costumes.rows.end() ? nullptr : &*found;
}

Skeleton Studio::Figure(std::string_view skin, std::string_view clip) const {
    Skeleton figure(rig);
    figure.SetSkin(skin);
    figure.Play(clip, false);
    figure.SetBoneScale(figure.FindBone(kHeadBone).value(), Vec2(HeadScale(kFigureHeight)));
    return figure;
}

Skeleton Studio::Dressed(const CostumeSetData& set, std::string_view clip) const {
    Skeleton figure = Figure(std::to_string(set.SkinIdx), clip);
    if (set.Attech_eye != kNone) figure.SetAttachment(kEyeSlot, set.Attech_eye);

    // Looked up before the loop, since socks and knee pieces depend on them wherever they stand
    // among the keys.
    const CostumeData* shoes = FindCostume(set.Cos_Acc_Shoes);
    const CostumeData* bottom = FindCostume(set.Cos_Outfit_Bot);
    for (const std::string& key : set.Keys()) {
        const CostumeData* costume = FindCostume(key);
        if (!costume) continue;
        if (costume->Part() == eCostumePartsType::ACC_KNEE && bottom && bottom->IsLongPants == 1) continue;
        Wear(figure, *costume, shoes ? shoes->FootType : costume->FootType);
    }
    return figure;
}

void Studio::Wear(Skeleton& figure, const CostumeData& costume, int footType) {
    const eCostumePartsType part = costume.Part();
    if (part == eCostumePartsType::OUTFIT_TOP || part == eCostumePartsType::OUTFIT_ONE) {
        // The base top goes before the costume's own attachments are set, or clearing could take
        // those away again.
        for (const auto& [slot, attachment] : kBaseTop) figure.ClearSlot(slot);
    }
    if (part == eCostumePartsType::ACC_SHOES) {
        for (const auto& [slot, attachment] : FeetFor(costume.FootType)) figure.SetAttachment(slot, attachment);
    }

    bool isFirst = true;
    for (auto [slot, attachment] : AttachmentsOf(costume)) {
        if (part == eCostumePartsType::ACC_SOCKS) attachment += SockSuffix(costume, footType);
        if (part == eCostumePartsType::ACC_BRACE) {
            // The first attachment goes by one hand slot and later ones by the other. The fit
            // depends on the hand shown at this moment, so the order of dressing matters.
            attachment = FitToHand(attachment, figure.ShownAttachment(HandSlot(isFirst)));
        }
        figure.SetAttachment(slot, attachment);
        isFirst = false;
    }
}

std::string Studio::Markup(const std::vector<Skeleton::Piece>& pieces) const {
    std::string markup;
    for (const Skeleton::Piece& piece : pieces) {
        // The rig counts y upwards and SVG downwards, so the mixed terms and the origin's y change
        // sign. A quarter turn with x = (0, 1) and y = (-1, 0) becomes 0 -1 1 0, which still
        // points up on the screen.
        const auto& [x, y, origin] = piece.transform;
        markup += fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", x.x, -x.y, -y.x, y.y,
                              origin.x, -origin.y, wardrobe.Markup(rig->pictures[piece.picture]));
    }
    return markup;
}

}  // namespace bake
