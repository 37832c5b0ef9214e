#include "lobby/account/help_page.h"

#include "data/gstring.h"
#include "engine/io/configuration.h"
#include "engine/io/device.h"

void OpenHelpPage() {
    const char* setting = GString::GameLanguage() == Language::KO ? "help.korean_page" : "help.english_page";
    Service<Device>().OpenAddress(Service<Configuration>().Text(setting));
}
