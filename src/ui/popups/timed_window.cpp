/*
 * Counts down from `CloseAfter` frame by frame, then closes the window and lifts its touch block.
 */
#include "ui/popups/timed_window.h"

#include "app/time.h"
#include "ui/windows/ui_manager.h"

void TimedWindow::CloseAfter(float seconds, bool isTouchBlock) {
    Duration = seconds;
    lifeTime = 0;
    if (isTouchBlock) {
        UIManager::Instance().SetTouchBlock(true);
        preProcessTouckBlock = true;
    }
    IsOpen = true;
}

void TimedWindow::OnFrame() {
    if (!IsOpen) return;
    if (Duration > lifeTime) {
        // Unscaled time runs on while the game is stopped. The check comes first, so the window
        // closes on the frame after the time is reached.
        lifeTime += Time::unscaledDeltaTime();
        return;
    }
    Close();
    IsOpen = false;
    if (preProcessTouckBlock) UIManager::Instance().SetTouchBlock(false);
}
