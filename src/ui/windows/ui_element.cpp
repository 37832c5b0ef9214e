/*
 * Supplies the one-frame default routines, the delayed refresh state, and a `Close` that finds the
 * window by its dynamic class.
 */
#include "ui/windows/ui_element.h"

#include "ui/windows/ui_manager.h"

Routine UIElement::OpenAction() { co_await NextFrame(); }
Routine UIElement::CloseAction() { co_await NextFrame(); }

void UIElement::Close() { UIManager::Instance().Close(typeid(*this)); }

Routine UIElement::Routine_UpdateState() {
    co_await NextFrame();
    m_UIState = 1;
}
