/*
 * Holds the texts of one language in a map that the static methods of GString share. Load empties
 * it and refills it from entries of the form key$text, separated by '|', then informs the
 * listeners, which can read the new texts through Get.
 */
#include "data/gstring.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/io/resources.h"
#include "engine/scene/engine.h"
#include "engine/text/text_settings.h"

namespace {

std::map<std::string, std::string, std::less<>> m_GStringData;

void AddEntry(std::string_view entry) {
    const std::vector<std::string_view> pieces = Split(entry, '$');
    if (pieces.size() < 2) throw Error("the text entry \"{}\" has no $", entry);
    if (!m_GStringData.emplace(pieces[0], pieces[1]).second) throw Error("the text key {} occurs twice", pieces[0]);
}

}  // namespace

Event<> GString::ChangeLanguage;

void GString::Load(Language Lang) {
    m_GStringData.clear();
    const Resources& resources = Service<Resources>();
    // The map is already empty here, so without a resource Get returns the keys themselves and no
    // event is raised.
    if (!resources.Exists(TextResourcePath(Lang))) return;

    resources.Parse(TextResourcePath(Lang), [](const std::string& texts) {
        for (const std::string_view entry : Split(texts, '|')) {
            if (!entry.empty()) AddEntry(entry);
        }
    });
    // The tag is set before the event, so listeners find the new language in place.
    Service<TextSettings>().language = LanguageTag(Lang);
    ChangeLanguage.Raise();
}

std::string GString::Get(std::string_view StringKey) {
    if (StringKey.empty()) return "Null";
    const auto text = m_GStringData.find(StringKey);
    return text == m_GStringData.end() ? std::string(StringKey) : text->second;
}

bool GString::Has(std::string_view StringKey) { return m_GStringData.contains(StringKey); }
