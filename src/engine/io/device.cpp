/*
 * Holds the locale and country and passes addresses and vibration to replaceable functions.
 * SetLocale splits a locale name into language, script and region, from which the country and the
 * choice of Chinese script are derived. OpenAddress filters an address before the opener sees it,
 * whichever opener is installed.
 */
#include "engine/io/device.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace {

bool IsLetters(std::string_view lowerCase, size_t count) {
    return lowerCase.size() == count && std::ranges::all_of(lowerCase, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsSafeAddress(std::string_view address) {
    // Taken as unsigned, since bytes of non-ASCII characters could otherwise be negative and count
    // as controls.
    const bool hasControls = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    return !hasControls &&
           (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:"));
}

}  // namespace

std::string Device::SystemLocale() {
    // The first variable that is set and not empty wins, so LC_ALL overrides the others.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && value[0]) return value;
    return {};
}

void Device::OpenInBrowser(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    // posix_spawnp wants writable strings, hence the two local copies.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("Cannot start xdg-open; the address is {}", address);
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

bool Device::SetLocale(std::string_view locale) {
    // Drops the encoding and modifier and unifies the separator: "de_DE.UTF-8@euro" becomes
    // "de_de".
    const std::string tag = ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_");
    const std::vector<std::string_view> parts = Split(tag, '_');
    // Checked before a member is assigned, so a refused locale changes nothing.
    if (tag.empty() || (!IsLetters(parts[0], 2) && !IsLetters(parts[0], 3))) return false;

    language = parts[0];
    script.clear();
    region.clear();
    for (size_t i = 1; i < parts.size(); ++i) {
        // The length tells the parts apart: "zh_Hant_TW" gives script "hant" and region "TW".
        // Parts of other lengths are ignored.
        if (IsLetters(parts[i], 4)) script = parts[i];
        if (IsLetters(parts[i], 2)) region = ToUpper(parts[i]);
    }
    return true;
}

bool Device::UsesTraditionalChinese() const {
    if (language != "zh") return false;
    // A given script outranks the region, so "zh_Hans_HK" is not traditional.
    if (!script.empty()) return script == "hant";
    return region == "TW" || region == "HK" || region == "MO";
}

std::string Device::Country() const { return country.empty() ? ToLower(region) : country; }

bool Device::SetCountry(std::string_view code) {
    const std::string lowerCase = ToLower(code);
    if (!IsLetters(lowerCase, 2)) return false;
    country = lowerCase;
    return true;
}

void Device::OpenAddress(const std::string& address) const {
    if (!IsSafeAddress(address)) return Log::Warning("Not opening \"{}\": it is no web or mail address", address);
    if (addressOpener) addressOpener(address);
}

void Device::Vibrate() const {
    if (vibrator) vibrator();
}
