/*
 * Records which data index an item shows, and keeps its own copy of the options.
 */
#include "ui/list/scroll_item.h"

REGISTER_COMPONENT(ScrollItem);

void ScrollItem::SetData(int index, const Options& optionList) {
    _index = index;
    _optionList = optionList;
}
