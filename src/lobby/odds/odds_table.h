// The published odds of a weighted draw whose entries have grades: a percentage for each entry and for each grade.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums/grade.h"

class Object;

// Such as "33.3333%".
std::string OddsText(int weight, int total, std::string_view format = "0.0000");

class OddsTable {
public:
    void Add(eGrade grade, int weight);

    std::string EntryOdds(int index) const { return OddsText(entries.at(index).weight, total); }
    std::string GradeOdds(eGrade grade) const;
    // Fills the badge and the label of the panel's five children, from S down to D.
    void ShowGrades(Object& panel) const;

private:
    struct Entry {
        eGrade grade;
        int weight;
    };

    std::vector<Entry> entries;
    int total = 0;
};
