/*
 * Keeps the open windows in `openWindows`, in opening order and one per class, and takes them
 * through opening, refreshing and closing. `Open` clones a template, registers the window and then
 * initialises it. `Close` unregisters it first and destroys it at once or after a fade. Reserved
 * windows wait on a stack, and `_openPeek` holds the one being shown, whose closing lets the next
 * one open. `SetRootCanvas` supplies the panels that the windows are placed on.
 */
#include "ui/windows/ui_manager.h"

#include <algorithm>

#include "engine/markup/templates.h"
#include "engine/render/alpha_group.h"
#include "engine/render/canvas.h"
#include "engine/widgets/input.h"
#include "ui/tweens/alpha_tweens.h"
#include "ui/windows/game_touch_block.h"

namespace {

constexpr float kFadeDelay = 0.01f;
constexpr float kFadeSeconds = 0.2f;

// Through the reference `typeid` gives the dynamic class, which is the key of the registry.
std::type_index ClassOf(const Component& component) { return typeid(component); }

void BindIfFound(Ref<Object>& field, const Object& parent, std::string_view name) {
    // A child that is not found leaves the field as it was.
    if (const Ref<Object> child = parent.Find(name)) field = child;
}

}  // namespace

void UIManager::OnFrame() {
    if (Service<Input>().KeyDown(Key::Escape)) BackkeyAction();
}

void UIManager::SetRootCanvas(Object& root) {
    Root = &root;
    BindIfFound(BackGround, root, "BackGround");
    BindIfFound(OutGame, root, "OutGame");
    BindIfFound(InGame, root, "InGame");
    BindIfFound(Popup, root, "Popup");
    BindIfFound(TouchBlock, root, "TouchBlock");
    BindIfFound(Loading, root, "Loading");
    BindIfFound(Obj_GameTouchBlock, root, "TouchBlock/GameTouchBlock");
    // A change binds the new scene's canvas a few frames before it ends, and holds its touches too.
    if (isHeldForSceneChange) SetTouchBlock(true);

    // A quick login can open a window before there is a canvas to show it on.
    for (const OpenWindow& open : std::vector(openWindows)) {
        const Ref<Object> panel = GetPanel(open.layer);
        // Only a window without a parent is moved; one already on a panel stays there.
        if (open.window && panel && !open.window->Owner().Parent()) open.window->Owner().SetParent(panel);
    }
}

Ref<Object> UIManager::GetPanel(UI layer) const {
    switch (layer) {
        case UI::BackGround: return BackGround;
        case UI::OutGame: return OutGame;
        case UI::InGame: return InGame;
        case UI::Popup: return Popup;
        case UI::TouchBlock: return TouchBlock;
        default: return nullptr;
    }
}

Ref<Canvas> UIManager::GetCanvas(UI layer) const {
    const Ref<Object> object = layer == UI::Root ? Root : GetPanel(layer);
    return object ? object->Get<Canvas>() : Ref<Canvas>();
}

Ref<UIElement> UIManager::Open(std::type_index type, UI layer, const OpenOptions& options) {
    if (options.reserve) {
        _openReserveStack.push_back({type, layer, options.path, options.onInit});
        // While another reserved window is showing this returns null and the entry waits;
        // otherwise the new entry, being on top, opens at once.
        return OpenPeek();
    }
    if (const Ref<UIElement> open = GetOpened(type)) return open;
    // A window that died with its scene leaves its record behind, which would make a second one
    // for the class.
    Forget(type);

    const Ref<UIElement> window = Build(type, layer, options.path);
    if (!window) return nullptr;
    CurTopOpenUI = window;
    // Registered before `Init` and `OnOpen`, so both can already find the window, and a window
    // that they open comes after it in the order.
    openWindows.push_back({type, window, layer});

    window->UIName = options.path;
    window->groupAlpha = window->Owner().GetOrAdd<AlphaGroup>();
    window->groupAlpha->alpha = 1;
    if (options.putFirst) window->Owner().MoveToBack();
    window->Init();
    window->OnOpen();
    window->OnUpdateState();
    return window;
}

Ref<UIElement> UIManager::Build(std::type_index type, UI layer, const std::string& path) const {
    const Ref<Object> original = Service<Templates>().Find(path);
    if (!original) return nullptr;
    const Ref<Object> copy = original->Clone(GetPanel(layer));
    for (const auto& component : copy->Components()) {
        if (ClassOf(*component) == type) return static_cast<UIElement*>(component.get());
    }
    // The template lacks the wanted class, and the copy would otherwise stay on the panel with no
    // record of it.
    copy->Destroy();
    return nullptr;
}

Ref<UIElement> UIManager::OpenPeek() {
    if (_openPeek || _openReserveStack.empty()) return nullptr;
    // With A showing, reserving B and then C opens C when A closes, and B after C. The entry
    // leaves the stack before `Open`, whose callbacks may reserve more windows.
    const UIOpenData next = std::move(_openReserveStack.back());
    _openReserveStack.pop_back();
    // `reserve` stays false here, so `Open` builds the window instead of queueing it again.
    _openPeek = Open(next.Type, next.Depth, {next.Path});
    // This runs after the window's own `Init` and `OnOpen`, which `Open` has already called.
    if (_openPeek && next.OnInit) next.OnInit(*_openPeek);
    return _openPeek;
}

Ref<UIElement> UIManager::GetOpened(std::type_index type) const {
    const auto found = std::ranges::find(openWindows, type, &OpenWindow::type);
    return found == openWindows.end() ? Ref<UIElement>() : found->window;
}

std::vector<Ref<UIElement>> UIManager::OpenWindows() const {
    std::vector<Ref<UIElement>> windows;
    for (const OpenWindow& open : openWindows) {
        if (open.window) windows.push_back(open.window);
    }
    return windows;
}

void UIManager::Forget(std::type_index type) {
    std::erase_if(openWindows, [type](const OpenWindow& open) { return open.type == type; });
}

void UIManager::Close(std::type_index type, bool withFade) {
    const Ref<UIElement> window = GetOpened(type);
    if (!window) return;
    // Once the record is gone, a second `Close` finds nothing, and `OnClose` may open a new window
    // of the same class.
    Forget(type);
    CurTopOpenUI = openWindows.empty() ? Ref<UIElement>() : openWindows.back().window;
    Guarded("closing a window", [&] { window->OnClose(); });

    // A hidden window's fade would never run, and its touch block never end.
    if (withFade && window->Owner().ActiveInScene()) return FadeOut(*window);
    // Comes before the destruction because it reads the class from the window in `_openPeek`.
    ReleaseReservation(type);
    window->Owner().Destroy();
}

void UIManager::FadeOut(UIElement& window) {
    SetTouchBlock(true);
    TweenAlpha_Canvas_One& fade = *window.Owner().Add<TweenAlpha_Canvas_One>();
    fade.delay_duration = kFadeDelay;
    fade.duration = kFadeSeconds;
    // Starting from the present alpha avoids a jump when the window is already partly transparent.
    fade.from = window.groupAlpha->alpha;
    fade.to = 0;
    fade.isFinishedDestroyTarget = true;
    // The class is copied because the window may be gone when this runs, and the manager is
    // checked for the same reason.
    fade.SetAction([self = Ref(this), type = ClassOf(window)] {
        if (!self) return;
        self->SetTouchBlock(false);
        self->ReleaseReservation(type);
    });
}

void UIManager::ReleaseReservation(std::type_index type) {
    // Closing a window of another class must not bring up the next reservation.
    if (!_openPeek || ClassOf(*_openPeek) != type) return;
    _openPeek = nullptr;
    OpenPeek();
}

// The registry is emptied first, so that a window opened by an `OnClose` stays registered.
void UIManager::CloseAll() {
    const std::vector<Ref<UIElement>> closing = OpenWindows();
    openWindows.clear();
    CurTopOpenUI = nullptr;
    for (const Ref<UIElement>& window : closing) {
        if (!window) continue;
        Guarded("closing a window", [&] { window->OnClose(); });
        window->Owner().Destroy();
    }
}

void UIManager::Refresh() {
    for (const Ref<UIElement>& window : OpenWindows()) {
        // An earlier window's refresh may have closed this one.
        const bool isStillOpen = GetOpened(ClassOf(*window)) == window;
        if (!isStillOpen || !window->Owner().ActiveInScene() || !window->IsRefreshAble()) continue;
        Guarded("refreshing a window", [&] { window->OnRefresh(); });
    }
}

void UIManager::BackkeyAction() {
    if (isHeldForSceneChange) return;
    std::vector<std::type_index> served;
    // Goes over a copy, since a handler may close a window whose `OnDisable` changes the list.
    for (const Ref<UIElement>& window : std::vector(BackKeyActionUIs)) {
        if (!window || window == CurTopOpenUI) continue;
        served.push_back(ClassOf(*window));
        window->BackkeyAction();
    }
    // The top window is read again after the others have acted. If one of them has become the top
    // by now, its class is in `served` and it does not get the same key press twice.
    if (CurTopOpenUI && std::ranges::count(served, ClassOf(*CurTopOpenUI)) == 0) CurTopOpenUI->BackkeyAction();
}

void UIManager::HoldForSceneChange(bool isHeld) {
    // The flag changes first: were it still set, `SetTouchBlock(false)` would be refused and the
    // block would outlast the scene change.
    isHeldForSceneChange = isHeld;
    SetTouchBlock(isHeld);
}

void UIManager::SetTouchBlock(bool isOn, bool isDimmed, bool isIndicator, Callback onTap) {
    if (!Obj_GameTouchBlock || (!isOn && isHeldForSceneChange)) return;
    IsTouchBlock = isOn;
    Obj_GameTouchBlock->SetActive(isOn);
    if (isOn) Obj_GameTouchBlock->Get<GameTouchBlock>()->SetTouchBlock(isDimmed, isIndicator, std::move(onTap));
}
