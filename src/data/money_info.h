// A bundle of goods: a count for each (kind, sub kind), in the order in which they were first added.
// Every price, reward and draw result is one. An entry is never removed, so a count may be 0 or negative.
#pragma once

#include <vector>

#include "data/enums/money_type.h"

// The sub kind is the draw pool of a ticket, the row of a costume or a unit, and otherwise 0.
struct MoneyKey {
    eMoneyType type = eMoneyType::GOLD;
    int sub = 0;

    bool operator==(const MoneyKey&) const = default;
};

struct MoneyEntry {
    eMoneyType type = eMoneyType::GOLD;
    int sub = 0;
    int count = 0;

    MoneyKey Key() const { return {type, sub}; }
    bool operator==(const MoneyEntry&) const = default;
};

class MoneyInfo {
public:
    MoneyInfo() = default;
    MoneyInfo(MoneyKey key, int count) { AddMoney(key, count); }
    MoneyInfo(eMoneyType type, int count) { AddMoney(type, count); }

    void AddMoney(MoneyKey key, int count);
    void AddMoney(eMoneyType type, int count) { AddMoney({type, 0}, count); }

    const std::vector<MoneyEntry>& GetValueDic() const { return values; }
    std::vector<MoneyEntry> GetValueList() const { return values; }

    // The first entry and its parts.
    MoneyEntry GetValue() const { return values.empty() ? MoneyEntry{} : values.front(); }
    eMoneyType GetMoneyType() const { return values.empty() ? eMoneyType::Max : values.front().type; }
    int GetMoneyType2() const { return values.empty() ? -1 : values.front().sub; }
    int GetMoneyValue() const { return values.empty() ? -1 : values.front().count; }

    // The first entry of that kind, whatever its sub kind; null when there is none.
    const MoneyEntry* Find(eMoneyType type) const;

    MoneyInfo operator+(const MoneyInfo& other) const;
    MoneyInfo operator-(const MoneyInfo& other) const;
    // The order of the entries plays no part.
    bool operator==(const MoneyInfo& other) const;

private:
    std::vector<MoneyEntry> values;
};

using MoneyList = std::vector<MoneyInfo>;

// Goods for a price.
struct MoneyOffer {
    MoneyInfo price;
    MoneyInfo gain;
};
