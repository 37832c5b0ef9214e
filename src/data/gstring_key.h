// Makes the label of its object show the text of a fixed key, and keeps it in the current language.
#pragma once

#include "data/text_key.h"
#include "engine/scene/component.h"

class Label;

class GStringKey final : public Component {
public:
    void Fields(FieldVisitor& field) override { field("textKey", textKey); }

    const std::string& GetTextKey() const { return textKey.name; }

private:
    void OnEnable() override;
    void OnChangeLanguage();

    TextKey textKey;
    Ref<Label> LabelComponent;
    bool isSubscribed = false;
};

// Gives every label under `root` its key's text, as the keys would once enabled: for a copy that is never enabled.
void FillKeyedTexts(Object& root);
