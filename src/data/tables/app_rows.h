// Rows of the tables that configure the app as a whole: global parameters, help pages, products and languages.
#pragma once

#include <array>
#include <string>

#include "data/tables/game_data.h"

// One global parameter. Its position in the table says which; DataManager gives the values their names.
struct MetaData : GameData {
    static constexpr GameTable kTable = GameTable::MetaData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Key{kNone};
    std::array<std::string, 9> Param;  // Columns Param_1 to Param_9.
};

// One page of the how-to-play window.
struct HowToPlayData : GameData {
    static constexpr GameTable kTable = GameTable::HowToPlayData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Name{kNone};
    int ControlType = 0;  // The page group: 0 manual control, 1 automatic control, 2 rules, 3 upgrades.
    std::string Desc{kNone};
    std::string Sprite{kNone};  // Under "Texture/HowToPlay/".
};

// A store product, as the wallet snapshot reports it.
struct InappData : GameData {
    static constexpr GameTable kTable = GameTable::InappData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string ProductId{kNone};
    float Price = 0;
};

// A language of the options window, in the order of `Language`.
struct LanguageData : GameData {
    static constexpr GameTable kTable = GameTable::LanguageData;
    void Columns(ColumnVisitor& column);

    int idx = 0;
    std::string Key{kNone};
    std::string Name{kNone};  // Shown as it stands.
};
