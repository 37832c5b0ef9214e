// The base of every screen and popup. The window manager calls `Init` (bind the buttons) and `OnOpen` (fill the
// widgets) on a fresh copy of the class's template, `OnRefresh` whenever the profile has changed, and `OnClose` when
// it is closed, but not when it dies with its scene.
#pragma once

#include <string>

#include "engine/scene/component.h"

class AlphaGroup;

class UIElement : public Component {
public:
    // The class's template; a class without one must be opened with a path.
    virtual std::string path() const { return {}; }
    virtual void Init() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnRefresh() {}
    virtual void BackkeyAction() {}
    virtual Routine OpenAction();
    virtual Routine CloseAction();

    // Closes the open window of this class with the fade. That is none, or a newer one, while this one fades.
    void Close();

    // True from one frame after opening.
    bool IsRefreshAble() const { return m_UIState == 1; }
    void OnUpdateState() { StartRoutine(Routine_UpdateState()); }

    // The template that it was opened with.
    std::string UIName;

private:
    friend class UIManager;

    Routine Routine_UpdateState();

    Ref<AlphaGroup> groupAlpha;
    int m_UIState = 0;
};

// A window that the back key closes.
class DismissibleWindow : public UIElement {
public:
    void BackkeyAction() override { Close(); }
};
