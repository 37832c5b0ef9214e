/*
 * Fills labels from their text keys, either through a component that follows language changes or
 * in one pass over a tree of objects.
 */
#include "data/gstring_key.h"

#include "data/gstring.h"
#include "engine/widgets/label.h"

REGISTER_COMPONENT(GStringKey);

void GStringKey::OnEnable() {
    LabelComponent = Get<Label>();
    // The exchange returns the old flag, so enabling again does not subscribe twice.
    if (!std::exchange(isSubscribed, true)) GString::ChangeLanguage.Add(this, &GStringKey::OnChangeLanguage);
    OnChangeLanguage();
}

void FillKeyedTexts(Object& root) {
    root.Walk(Search::All, [](Object& object) {
        const Ref<GStringKey> key = object.Get<GStringKey>();
        const Ref<Label> label = object.Get<Label>();
        if (key && label && !key->GetTextKey().empty()) label->SetText(GString::Get(key->GetTextKey()));
        return true;
    });
}

void GStringKey::OnChangeLanguage() {
    if (LabelComponent && !GetTextKey().empty()) LabelComponent->SetText(GString::Get(GetTextKey()));
}
