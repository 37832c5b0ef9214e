// Small services of the device: where the player is and what they speak, sharing, and the maker's pages.
#pragma once

#include <string>

class SupportTools {
public:
    // Two lower-case letters; empty when unknown.
    static std::string GetNationalCode();
    // As "ko_KR".
    static std::string GetLanguageCode();
    static bool IsKorLan() { return GetLanguageCode().starts_with("ko"); }

    static void Share(const std::string& title, const std::string& packageName);
    static void OpenSocialPage();

    // The package's store page on the web; empty when the settings name no store.
    static std::string StorePageAddress(const std::string& packageName);
};
