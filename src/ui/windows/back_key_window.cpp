/*
 * Keeps the window in the manager's `BackKeyActionUIs` while it is enabled, and skips the removal
 * when no manager exists.
 */
#include "ui/windows/back_key_window.h"

#include "ui/windows/ui_manager.h"

void BackKeyWindow::OnEnable() { UIManager::Instance().BackKeyActionUIs.emplace_back(this); }

void BackKeyWindow::OnDisable() {
    if (UIManager* windows = UIManager::Existing()) std::erase(windows->BackKeyActionUIs, this);
}
