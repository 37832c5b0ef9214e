// A window that redraws itself, with a click, whenever one of its tabs is chosen.
#pragma once

#include <initializer_list>

#include "ui/windows/ui_element.h"

class Toggle;

class TabbedWindow : public DismissibleWindow {
protected:
    void BindTabs(std::initializer_list<Toggle*> tabs);
};
