/*
 * Looks up the names held in table rows among the texts, the sprites of an atlas or the resource
 * files. A Catalogue pairs a label for messages with a lookup function: Files and Atlas make one,
 * OrNone and InLowerCase wrap one, and Required sends the listed columns of each row through it.
 * CheckTextKeys and CheckResourceNames are separate entry points that decide which columns go with
 * which catalogue.
 */
#include "bake/tables/checks/name_checks.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace bake {
namespace {

// The names of one kind of thing, such as the sounds or the sprites of an atlas.
struct Catalogue {
    std::string kind;
    std::function<bool(const std::string& name)> has;
};

Catalogue Files(const Path& resources, const std::string& folder, const std::string& extension) {
    return {folder,
            [=](const std::string& name) { return std::filesystem::exists(resources / folder / (name + extension)); }};
}

Catalogue Atlas(const Path& resources, const std::string& atlas) {
    // Read once, when the catalogue is made. An atlas without "sprites" throws here instead of
    // failing a row.
    const Json sprites = ParseJson(ReadFile(resources / "Atlas" / (atlas + ".json"))).at("sprites");
    return {"the atlas " + atlas, [sprites](const std::string& name) { return sprites.contains(name); }};
}

template <class Row>
void Required(Checker& check, const Catalogue& catalogue, std::initializer_list<std::string Row::*> columns) {
    for (const Row& row : check.Rows<Row>()) {
        for (const auto column : columns) {
            check.That(row, catalogue.has(row.*column),
                       fmt::format("{} is missing from {}", row.*column, catalogue.kind));
        }
    }
}

// The same catalogue, for columns that may name nothing.
Catalogue OrNone(const Catalogue& catalogue) {
    // Holds a copy of the wrapped function, so the argument may be a temporary. IsNone comes
    // first, which keeps a name that stands for nothing away from the lookup.
    return {catalogue.kind, [has = catalogue.has](const std::string& name) { return IsNone(name) || has(name); }};
}

Catalogue InLowerCase(const Catalogue& catalogue) {
    return {catalogue.kind, [has = catalogue.has](std::string name) {
                // Only the name from the table is lowered, so "KR" finds a sprite "kr" but not a
                // sprite "KR". The cast matters because tolower is undefined for a negative char.
                for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                return has(name);
            }};
}

}  // namespace

void CheckTextKeys(Checker& check, const TextFile& english) {
    const Catalogue texts{"the texts", [&](const std::string& key) { return english.Has(key); }};
    Required(check, texts, {&UnitData::Name});
    Required(check, texts, {&CostumeData::Name});
    Required(check, texts, {&CollectionData::Name});
    Required(check, texts, {&StageData::Team_name});
    Required(check, texts, {&MissionData::Desc});
    Required(check, texts, {&HowToPlayData::Name, &HowToPlayData::Desc});
    // These keys are the names of the enumeration's members and come from no column, so a missing
    // one is held against the table as a whole.
    for (const eStatusAndAiRateType bonus : MembersOf<eStatusAndAiRateType>()) {
        check.ThatTable<UnitAbilityData>(english.Has(NameOf(bonus)), NameOf(bonus) + " is missing from the texts");
    }
}

void CheckResourceNames(Checker& check, const Path& resources) {
    Required(check, InLowerCase(Atlas(resources, "FlagIcon")), {&PvpDummyTeamData::Nation});
    Required(check, Atlas(resources, "UnitFace"), {&UnitData::Face});
    Required(check, Atlas(resources, "UnitThumbnail"), {&UnitData::Thumbnail});
    Required(check, Atlas(resources, "CostumeIcon"), {&CostumeData::Icon});
    Required(check, Files(resources, "Texture/Unit/Illust", ".png"), {&UnitData::Illust});
    Required(check, Files(resources, "Texture/HowToPlay", ".png"), {&HowToPlayData::Sprite});
    Required(check, OrNone(Files(resources, "Sound/SFX", ".ogg")),
             {&SkillData::LoadOnceSfxName, &SkillData::BlockOutSfxName, &SkillData::ChargeSfxName,
              &SkillData::EmissionSfxName, &SkillData::FlashSfxName, &SkillData::GroundSfxName});

    const Catalogue effects = OrNone(Files(resources, "Templates/Effect/InGame", ".xml"));
    Required(check, effects,
             {&BallFxData::FxHit, &BallFxData::FxTrail, &BallFxData::FxSonic, &BallFxData::FxGround,
              &BallFxData::FxTrail_Def, &BallFxData::FxHit_Def});
    Required(check, effects,
             {&SkillData::CastingFxName, &SkillData::TrailFxName, &SkillData::GroundFxName, &SkillData::LoadFxName,
              &SkillData::LoadOnceFxName});
}

}  // namespace bake
