// Turns baked PNG files into what the graphics card is handed: premultiplied pixels and, if asked, every smaller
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

    // Throws when the file is not a readable picture.
    static Picture Decode(std::string_view file, bool withMipmaps);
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

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<Picture()>> jobs;
    std::vector<Picture> discarded;
    bool isStopping = false;
    std::vector<std::thread> workers;
};
