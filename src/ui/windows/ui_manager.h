// Opens windows by class on the layers of the current scene's root canvas, at most one per class. It remembers the
// order in which they opened, refreshes them, sends them the back key and owns the touch blocker.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/manager.h"
#include "ui/windows/ui_element.h"

class Canvas;

// The panels of the root canvas, back to front.
NAMED_ENUM(UI, None, Root, BackGround, OutGame, InGame, Popup, TouchBlock, Max);

struct OpenOptions {
    // Empty: the class's own `path`.
    std::string path;
    // Behind the layer's other windows.
    bool putFirst = false;
    // Reserved windows open one at a time, the latest reservation first; only they run `onInit`.
    bool reserve = false;
    std::function<void(UIElement&)> onInit;
};

class UIManager final : public Manager<UIManager> {
public:
    void SetRootCanvas(Object& root);
    Ref<Object> GetPanel(UI layer) const;
    Ref<Canvas> GetCanvas(UI layer) const;

    // A window that is already open is returned as it is. Empty when the template is missing or lacks the class.
    template <class Window>
    Ref<Window> Open(UI layer = UI::Popup, OpenOptions options = {}) {
        if (options.path.empty()) options.path = Window().path();
        return Open(typeid(Window), layer, options).template As<Window>();
    }
    Ref<UIElement> Open(std::type_index type, UI layer, const OpenOptions& options);
    Ref<UIElement> OpenPeek();

    // Empty from the moment the window starts to close.
    template <class Window>
    Ref<Window> GetOpened() const {
        return static_cast<Window*>(GetOpened(typeid(Window)).Get());
    }
    Ref<UIElement> GetOpened(std::type_index type) const;
    // In the order in which they opened.
    std::vector<Ref<UIElement>> OpenWindows() const;

    template <class Window>
    void Close(bool withFade = true) {
        Close(typeid(Window), withFade);
    }
    void Close(std::type_index type, bool withFade = true);
    void CloseAll();

    void Refresh();
    void BackkeyAction();

    // One shared switch, not a count: whoever turns it off releases it for all, except while a scene change holds it.
    void SetTouchBlock(bool isOn, bool isDimmed = false, bool isIndicator = false, Callback onTap = {});
    // From a scene change's start to its end no touch or back key reaches a window: a window that went on acting
    // could change what the next scene is set up with. A window's closing fade would otherwise lift the block.
    void HoldForSceneChange(bool isHeld);

    Ref<UIElement> CurTopOpenUI;
    // Windows that get every back key, before the top window.
    std::vector<Ref<UIElement>> BackKeyActionUIs;
    // Has a child while a scene change's wipe is still leaving.
    Ref<Object> Loading;
    bool IsTouchBlock = false;

private:
    bool isHeldForSceneChange = false;

    struct OpenWindow {
        std::type_index type;
        Ref<UIElement> window;  // empty once it has died with its scene
        UI layer;
    };
    struct UIOpenData {
        std::type_index Type;
        UI Depth;
        std::string Path;
        std::function<void(UIElement&)> OnInit;
    };

    void OnFrame() override;

    Ref<UIElement> Build(std::type_index type, UI layer, const std::string& path) const;
    void Forget(std::type_index type);
    void FadeOut(UIElement& window);
    void ReleaseReservation(std::type_index type);

    // The registry and the opening order in one: there are only ever a few.
    std::vector<OpenWindow> openWindows;
    Ref<Object> Root, BackGround, OutGame, InGame, Popup, TouchBlock;
    Ref<Object> Obj_GameTouchBlock;
    std::vector<UIOpenData> _openReserveStack;
    Ref<UIElement> _openPeek;
};
