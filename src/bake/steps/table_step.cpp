/*
 * Formats and enciphers each game table, derives the league opponents from the same sources, and
 * plans a check of the tables next to the job that bakes them. Job and check each load the sources
 * for themselves when they run, so neither needs the other's result.
 */
#include "bake/steps/table_step.h"

#include "bake/tables/checks/name_checks.h"
#include "bake/tables/checks/table_checks.h"
#include "bake/tables/league_opponents.h"
#include "data/tables/encryptor.h"
#include "data/tables/table_format.h"

namespace bake {
namespace {

Outputs BakeTables(const Path& folder) {
    const TableSources sources(folder);
    Outputs outputs;
    for (const GameTable table : MembersOf<GameTable>()) {
        const std::string text = FormatTableText(table, *sources.Tables().Find(table));
        outputs[Encryptor::ResourcePath(NameOf(table))] = Encryptor::Encrypt(text);
    }
    // Made from the sources as a whole, so it stands outside the loop over single tables.
    outputs["Server/LeagueOpponents.json"] = MakeLeagueOpponents(sources);
    return outputs;
}

}  // namespace

void PlanTables(Plan& plan) {
    const Path folder = plan.Content() / "tables";
    std::vector<Path> files = FilesUnder(folder, ".csv");
    // The enciphered empty text stands for the key.
    plan.Add({.name = "tables", .inputs = files, .settings = Encryptor::Encrypt(""), .cached = false, .run = [folder] {
                  return BakeTables(folder);
              }});

    // Added only after the job above has copied the list, so the English texts are an input of the
    // check alone. The path is copied out, since the check's closure outlives the vector.
    const Path english = files.emplace_back(TextFile::PathOf(plan.Content(), Language::EN));
    plan.AddCheck(
        {.name = "table checks", .inputs = files, .run = [folder, english](const Path& resources, Problems& problems) {
             const TableSources sources(folder);
             // The checker keeps references to both arguments, so they have to outlive it.
             Checker check(sources, problems);
             CheckTables(check);
             CheckTextKeys(check, TextFile(english));
             CheckResourceNames(check, resources);
         }});
}

}  // namespace bake
