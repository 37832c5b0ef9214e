// The athlete's rig with the whole wardrobe and the two costume tables, for dressing a figure and drawing it as SVG.
// Making one checks the tables: every slot, attachment, skin and costume key that they name must exist.
#pragma once

#include <memory>

#include "bake/athletes/wardrobe.h"
#include "bake/tables/csv_table.h"
#include "data/tables/costume_rows.h"
#include "engine/skeleton/skeleton.h"

namespace bake {

class Studio {
public:
    explicit Studio(const Path& content);
    static std::vector<Path> Sources(const Path& content);
    static Path RigFolder(const Path& content) { return content / "rigs/Athlete"; }

    const Wardrobe& Drawings() const { return wardrobe; }
    const Rig& GetRig() const { return *rig; }
    const SourceRows<CostumeData>& Costumes() const { return costumes; }
    const SourceRows<CostumeSetData>& Sets() const { return sets; }

    // A figure in nothing but its skin and base clothes, holding the clip's first pose.
    Skeleton Figure(std::string_view skin, std::string_view clip) const;
    // A figure as the game first shows the set.
    Skeleton Dressed(const CostumeSetData& set, std::string_view clip) const;
    // `footType` decides which socks fit.
    static void Wear(Skeleton& figure, const CostumeData& costume, int footType);

    // With the feet at 0,0 and y down.
    std::string Markup(const std::vector<Skeleton::Piece>& pieces) const;

private:
    const CostumeData* FindCostume(std::string_view key) const;
    void CheckTables() const;

    Wardrobe wardrobe;
    std::shared_ptr<const Rig> rig;
    SourceRows<CostumeData> costumes;
    SourceRows<CostumeSetData> sets;
};

}  // namespace bake
