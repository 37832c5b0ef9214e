// Readies windows before they first open, in frames that have time to spare. For each template it is given it builds
// the template, so that `Templates::Find` has it, and traces the glyphs of its labels at the size that a screen canvas
// will draw them, on an inactive copy laid out in the canvas's size. The copy runs nothing and is never drawn.
// What to ready, and when, is for the game to say.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

class Label;
class Object;

class Rehearsal {
public:
    Rehearsal() = default;
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;
    ~Rehearsal();

    // Sets on a fresh copy what its components would set once enabled (translations, say), before it is traced.
    std::function<void(Object& copy)> fillTexts;

    void Add(std::string_view path);
    // Works until the thread has spent `milliseconds` of processor time, and always does something. Expanding a
    // template's markup and building its objects cannot be cut short, so each is only ever the first step of a run.
    // True while work is left.
    bool Run(double milliseconds);
    bool HasWork() const { return !queue.empty() || copy; }
    // Drops the queue and the copy in hand.
    void Clear();

private:
    // False when it stopped short.
    bool Step(double deadline, bool isFirst);
    Object& Holder();
    void DropCopy();

    std::deque<std::string> queue;
    Ref<Object> holder;
    Ref<Object> copy;
    std::vector<Ref<Label>> labels;
    size_t traced = 0;
};

// Asks for what an object and all its parts draw to be read ahead (`ReadAhead`), those hidden too: a window's code
// often picks when it opens which of them to show.
void ReadPicturesAhead(const Object& object);

// The screen pixels per unit at which a label on a screen canvas is drawn at rest (`DrawContext::PixelScale`).
float RestingPixelScale(const Object& object);
