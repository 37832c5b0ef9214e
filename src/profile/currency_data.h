// The wallet as the cloud save reports it beside the profile, with free and paid balances added together.
#pragma once

#include <map>
#include <string>

class FieldVisitor;

struct CurrencyData {
    void Fields(FieldVisitor& field);

    float iapTotal = 0;
    std::map<std::string, int> package;  // purchases by product
    int gold = 0;
    int gem = 0;
    int totalSpendGold = 0;
    int totalSpendGem = 0;
};
