#include "ui/buttons/tab_group.h"

REGISTER_COMPONENT(TabGroup);
REGISTER_COMPONENT(TabMenu);

void TabGroup::Fields(FieldVisitor& field) {
    UIElement::Fields(field);
    field("TabMenus", TabMenus);
    field("Select", Select);
}

void TabGroup::Init() {
    for (const Ref<TabMenu>& tab : TabMenus) tab->Init();
}

void TabGroup::OnOpen() {
    for (const Ref<TabMenu>& tab : TabMenus) tab->OnOpen();
    if (Select) Select->Enter();
}

void TabGroup::OnClose() {
    for (const Ref<TabMenu>& tab : TabMenus) tab->OnClose();
}

void TabGroup::OnRefresh() {
    for (const Ref<TabMenu>& tab : TabMenus) tab->OnRefresh();
}

void TabMenu::Fields(FieldVisitor& field) {
    UIElement::Fields(field);
    field("TabGroup", TabGroup);
    field("Btn_This", Btn_This);
}

void TabMenu::OnClick_Btn_This() {
    if (TabGroup->Select == this) return;
    if (TabGroup->Select) TabGroup->Select->Exit();
    TabGroup->Select = this;
    Enter();
}
