// What the game asks of the machine it runs on: its locale and country, a browser, a vibration motor.
// A new device speaks American English and reaches nothing outside the process.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/engine.h"

class Device final : public System {
public:
    // The locale that the environment asks for; empty when it names none.
    static std::string SystemLocale();
    // Hands the address to the desktop's opener as one argument; no shell sees it.
    static void OpenInBrowser(const std::string& address);

    // Takes "ko", "pt-BR", "zh_Hant", "de_DE.UTF-8@euro" and the like. Answers false, changing nothing, for others.
    bool SetLocale(std::string_view locale);
    // As "ko_KR", or "ko" without a region.
    std::string Locale() const { return region.empty() ? language : language + "_" + region; }
    // In lower case: "ko".
    const std::string& LanguageCode() const { return language; }
    bool UsesTraditionalChinese() const;

    // Two lower-case letters: the country that was set, else the locale's region; empty when there is neither.
    std::string Country() const;
    bool SetCountry(std::string_view code);

    // Opens a web or mail address. Anything else could start a program, and is refused with a warning.
    void OpenAddress(const std::string& address) const;
    void Vibrate() const;

    // The doors to the outside. A test puts a recorder here.
    std::function<void(const std::string& address)> addressOpener;
    std::function<void()> vibrator;

private:
    std::string language = "en";
    std::string script;
    std::string region = "US";
    std::string country;
};
