#include "data/data_manager_qd.h"

#include "data/tables/encryptor.h"
#include "data/tables/table_format.h"
#include "engine/io/resources.h"
#include "engine/scene/engine.h"

GameTables DataManagerQD::m_GameData;

std::string Encryptor::DecryptBytesFile(std::string_view FileName) {
    return Decrypt(Service<Resources>().Read(ResourcePath(FileName)));
}

void DataManagerQD::Load() {
    std::string joined;
    for (int i = 0; i < kGameTableCount; ++i) {
        const auto table = static_cast<GameTable>(i);
        if (i > 0) joined += '&';
        joined += CutTableText(table, Encryptor::DecryptBytesFile(EnumName(table)));
    }
    m_GameData = GameData::ParsedData(joined);
}
