#include "bake/steps/table_step.h"

#include "bake/tables/table_sources.h"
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
    return outputs;
}

}  // namespace

void PlanTables(Plan& plan) {
    const Path folder = plan.Content() / "tables";
    const std::vector<Path> files = FilesUnder(folder, ".csv");
    // The enciphered empty text stands for the key.
    plan.Add({.name = "tables", .inputs = files, .settings = Encryptor::Encrypt(""), .cached = false, .run = [folder] {
                  return BakeTables(folder);
              }});
}

}  // namespace bake
