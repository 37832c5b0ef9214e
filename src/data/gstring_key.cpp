#include "data/gstring_key.h"

#include "data/gstring.h"
#include "engine/widgets/label.h"

REGISTER_COMPONENT(GStringKey);

void GStringKey::OnEnable() {
    LabelComponent = Get<Label>();
    if (!std::exchange(isSubscribed, true)) GString::ChangeLanguage.Add(this, &GStringKey::OnChangeLanguage);
    OnChangeLanguage();
}

void GStringKey::OnChangeLanguage() {
    if (LabelComponent && !GetTextKey().empty()) LabelComponent->SetText(GString::Get(GetTextKey()));
}
