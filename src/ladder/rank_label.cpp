/*
 * Shows a rank as a medal or as text; how many ranks get a medal depends on the objects bound to
 * the list.
 */
#include "ladder/rank_label.h"

#include "engine/widgets/label.h"

REGISTER_COMPONENT(RankLabel);

void RankLabel::Fields(FieldVisitor& field) {
    field("number", number);
    field("medals", medals);
}

void RankLabel::SetRank(int rank) {
    number->SetText(rank > 0 ? std::to_string(rank) : "-");
    // With three medals, ranks 1 to 3 hide the text, while 0 shows "-" and 4 shows "4".
    number->SetEnabled(rank < 1 || rank > std::ssize(medals));
    // place counts from 1, so rank 2 lights the second medal alone and rank 0 lights none.
    for (int place = 1; Object * medal : medals) medal->SetActive(place++ == rank);
}
