/*
 * Switches on the variant at the given index and every other one off.
 */
#include "match/view/stadium.h"

namespace InGame {

REGISTER_COMPONENT(Stadium);

void Stadium::Fields(FieldVisitor& field) {
    field("StadiumList", StadiumList);
    field("BGMList", BGMList);
    field("volume", volume);
    field("memento_vol", memento_vol);
    field("StadiumIdx", StadiumIdx);
}

void Stadium::SetStadium(int idx) {
    int position = 0;
    // An index outside the list, such as -1, matches no variant and so hides them all.
    for (const Ref<Object>& variant : StadiumList) variant->SetActive(position++ == idx);
}

}  // namespace InGame
