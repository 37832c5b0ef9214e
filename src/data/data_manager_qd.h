// The store of all static game data. The tables are deciphered and parsed once at start-up and only read afterwards,
// so a pointer to a row stays good for the whole run.
#pragma once

#include "data/tables/game_tables.h"
#include "data/tables/rows.h"

class DataManagerQD {
public:
    // Reads every table from the resources. On any failure it throws and the store keeps what it held.
    static void Load();

    // Empty until the tables are loaded.
    template <class Row>
    static const Table<Row>& GetTable(GameTable gameTable = Row::kTable) {
        return m_GameData.Get<Row>(gameTable);
    }

    // The store as a whole, for running the game on other data.
    static const GameTables& Tables() { return m_GameData; }
    static void SetTables(GameTables tables) { m_GameData = std::move(tables); }

private:
    static GameTables m_GameData;
};
