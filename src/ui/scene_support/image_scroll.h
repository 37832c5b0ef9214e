// Scrolls an image's picture endlessly, by so many picture sizes per second of game time.
#pragma once

#include "engine/scene/component.h"

class Image;

class ImageScroll final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Image> _img;
    float _x = 0;
    float _y = 0;
    Vec2 offset{};
};
