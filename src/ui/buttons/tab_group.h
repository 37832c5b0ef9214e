// A row of tabs of which exactly one is selected. The group hands its window operations on to every tab;
// a tab's subclass shows and hides its page in `Enter` and `Exit`.
#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "ui/windows/ui_element.h"

class TabMenu;

class TabGroup : public UIElement {
public:
    void Fields(FieldVisitor& field) override;
    void Init() override;
    void OnOpen() override;
    void OnClose() override;
    void OnRefresh() override;

    std::vector<Ref<TabMenu>> TabMenus;
    Ref<TabMenu> Select;
};

class TabMenu : public UIElement {
public:
    void Fields(FieldVisitor& field) override;
    void Init() override { Btn_This->onClick.Add(this, &TabMenu::OnClick_Btn_This); }

    virtual void Enter() {}
    virtual void Exit() {}
    void OnClick_Btn_This();

    Ref<::TabGroup> TabGroup;
    Ref<Button> Btn_This;
};
