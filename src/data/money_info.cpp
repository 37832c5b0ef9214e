/*
 * Keeps a bundle's entries unique by kind and sub kind: sums and differences go through AddMoney,
 * which merges counts or appends.
 */
#include "data/money_info.h"

#include <algorithm>

void MoneyInfo::AddMoney(MoneyKey key, int count) {
    const auto entry = std::ranges::find(values, key, &MoneyEntry::Key);
    if (entry == values.end()) {
        values.push_back({key.type, key.sub, count});
    } else {
        entry->count += count;
    }
}

const MoneyEntry* MoneyInfo::Find(eMoneyType type) const {
    const auto entry = std::ranges::find(values, type, &MoneyEntry::type);
    return entry == values.end() ? nullptr : &*entry;
}

MoneyInfo MoneyInfo::operator+(const MoneyInfo& other) const {
    MoneyInfo sum = *this;
    for (const MoneyEntry& entry : other.values) sum.AddMoney(entry.Key(), entry.count);
    return sum;
}

MoneyInfo MoneyInfo::operator-(const MoneyInfo& other) const {
    MoneyInfo difference = *this;
    // Goods missing on the left become negative entries: an empty bundle minus 5 gold holds -5
    // gold.
    for (const MoneyEntry& entry : other.values) difference.AddMoney(entry.Key(), -entry.count);
    return difference;
}

// Entries with a count of 0 matter: a bundle of 0 gold differs from an empty one.
bool MoneyInfo::operator==(const MoneyInfo& other) const { return std::ranges::is_permutation(values, other.values); }
