/*
 * Builds the row store from the enciphered resources: each table is deciphered and cut, and all
 * are joined with '&' for a single parse.
 */
#include "data/data_manager_qd.h"

#include "data/tables/encryptor.h"
#include "data/tables/table_format.h"
#include "engine/io/resources.h"
#include "engine/scene/engine.h"

GameTables DataManagerQD::m_GameData;

std::string Encryptor::DecryptBytesFile(std::string_view FileName) {
    return Service<Resources>().Parse(ResourcePath(FileName), [](const std::string& text) { return Decrypt(text); });
}

void DataManagerQD::Load() {
    std::string joined;
    for (const GameTable table : MembersOf<GameTable>()) {
        if (!joined.empty()) joined += '&';
        joined += CutTableText(table, Encryptor::DecryptBytesFile(NameOf(table)));
    }
    // Assigned only once parsing has succeeded, so a throw leaves the old tables in place.
    m_GameData = GameData::ParsedData(joined);
}
