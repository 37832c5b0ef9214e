/*
 * Looks up the help page's address in the configuration, under a key chosen by the game's
 * language, and has the app launcher open it.
 */
#include "lobby/account/help_page.h"

#include "data/gstring.h"
#include "engine/io/configuration.h"
#include "services/support/app_launcher.h"

void OpenHelpPage() {
    const char* setting = GString::GameLanguage() == Language::KO ? "pages.help_korean" : "pages.help_english";
    Service<AppLauncher>().Browse(Service<Configuration>().Text(setting));
}
