// The scenes that the code loads by name, and the objects that it looks for in them.
#pragma once

inline constexpr const char* kIntroScene = "IntroScene";
inline constexpr const char* kTitleScene = "TitleScene";
inline constexpr const char* kLobbyScene = "MainScene";

inline constexpr const char* kRootCanvas = "[Root]Canvas";
