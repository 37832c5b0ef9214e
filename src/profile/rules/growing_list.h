// Several lists of the profile have an entry for each row of a table, but only grow as rows are used.
#pragma once

#include <vector>

// The entry at `index`, after padding the list up to it. Throws for a negative index.
template <class T>
T& GrowTo(std::vector<T>& list, int index) {
    if (index >= static_cast<int>(list.size())) list.resize(index + 1);
    return list.at(index);
}
