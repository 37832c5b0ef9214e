// Turns baked pictures into what the graphics card is handed: premultiplied pixels and, if asked, every smaller
// level down to one pixel. Threads of its own do the work, so a frame that first draws several pictures costs the
// main thread only their upload and waits no longer than the slowest of them takes.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

struct Picture {
    // The full size first, each next level half as wide and high.
    std::vector<Bitmap> levels;
    bool opaque = false;

    // Throws when the file is not a readable picture: a PNG, or one of levels made ready for the card.
    static Picture Decode(std::string_view file, bool withMipmaps);
    // What the file's header says, before it is decoded; nothing when it says nothing.
    static std::pair<int, int> SizeOf(std::string_view file);
    // The box filter's next level; odd last rows and columns are left out, as halving rounds down.
    static Bitmap Halve(const Bitmap& level);
};

class PictureDecoder {
public:
    explicit PictureDecoder(int threads);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // The future throws what decoding threw.
    std::future<Picture> Decode(std::string file, bool withMipmaps);
    // Hands back its memory elsewhere: returning a large picture's pages costs as much as filling them.
    void Discard(Picture picture);
    // From then on a decoding waits while so many of its pictures are being decoded or have not been discarded.
    // Only for a taker that discards them in the order they were asked for, or it would wait for ever.
    void LimitHeld(int pictures);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<Picture()>> jobs;
    std::vector<Picture> discarded;
    int held = 0;
    int heldAtMost = 0;
    bool isStopping = false;
    std::vector<std::thread> workers;
};
