/*
 * Decodes pictures, either at once or on worker threads that share one queue. A queued job gives
 * its caller a future, and workers take jobs from the front. The count of held pictures rises when
 * a job starts and falls on a discard or a failed decoding. The mutex guards the queue, the
 * discarded pictures, the counts and the stop flag, while decoding and freeing run outside it.
 */
#include "engine/render/picture_decoder.h"

#include <algorithm>

#include "engine/render/ready_picture.h"

Picture Picture::Decode(std::string_view file, bool withMipmaps) {
    if (ReadyPicture::Is(file)) return ReadyPicture::Read(file, withMipmaps);
    Picture picture;
    picture.levels.push_back(Bitmap::DecodePng(file));
    Bitmap& full = picture.levels.front();
    // This must come before the halving: averages of premultiplied colours weigh each texel by its
    // alpha, so transparent texels do not tint the smaller levels.
    full.Premultiply();
    picture.opaque = full.IsOpaque();
    while (withMipmaps && (picture.levels.back().width > 1 || picture.levels.back().height > 1)) {
        picture.levels.push_back(Halve(picture.levels.back()));
    }
    return picture;
}

std::pair<int, int> Picture::SizeOf(std::string_view file) {
    if (ReadyPicture::Is(file)) return ReadyPicture::SizeOf(file);
    // A PNG's header chunk comes first.
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    if (file.size() < kHeightAt + 4) return {0, 0};
    const auto side = [&](size_t at) {
        uint32_t value = 0;
        // The high byte comes first: 0, 0, 1, 44 gives 256 + 44 = 300. The cast keeps bytes above
        // 127 from turning negative.
        for (const char byte : file.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return static_cast<int>(value);
    };
    return {side(kWidthAt), side(kHeightAt)};
}

Bitmap Picture::Halve(const Bitmap& level) {
    Bitmap half(std::max(1, level.width / 2), std::max(1, level.height / 2));
    const size_t rowBytes = static_cast<size_t>(level.width) * Bitmap::kChannels;
    // A side of one pixel has nothing to pair with.
    const size_t right = level.width > 1 ? Bitmap::kChannels : 0;
    // With an offset of 0 a row pairs with itself: in a level one pixel high, neighbours 10 and 20
    // sum to 60 and still average 15.
    const size_t below = level.height > 1 ? rowBytes : 0;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* source = level.bytes.data() + 2 * static_cast<size_t>(y) * rowBytes;
        uint8_t* target = half.Pixel(0, y);
        for (int x = 0; x < half.width; ++x, source += 2 * right) {
            for (int channel = 0; channel < Bitmap::kChannels; ++channel, ++target) {
                const uint8_t* corner = source + channel;
                // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2 and 2 sum to 7 and
                // give 2, not 1.
                const unsigned sum = corner[0] + corner[right] + corner[below] + corner[below + right];
                *target = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

PictureDecoder::PictureDecoder(int threads) {
    for (int i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        // Set under the mutex, so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers) worker.join();
}

std::future<Picture> PictureDecoder::Decode(std::string file, bool withMipmaps) {
    std::packaged_task<Picture()> job([this, file = std::move(file), withMipmaps] {
        try {
            return Picture::Decode(file, withMipmaps);
        } catch (...) {
            // Nothing is held that will be discarded.
            const std::scoped_lock lock(mutex);
            // No wake-up is needed for the place this frees, since this same worker looks at the
            // queue next.
            --held;
            throw;
        }
    });
    std::future<Picture> result = job.get_future();
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
    return result;
}

void PictureDecoder::Discard(Picture picture) {
    {
        const std::scoped_lock lock(mutex);
        discarded.push_back(std::move(picture));
        --held;
    }
    wake.notify_all();
}

void PictureDecoder::LimitHeld(int pictures) {
    const std::scoped_lock lock(mutex);
    heldAtMost = pictures;
}

void PictureDecoder::Work() {
    for (;;) {
        std::packaged_task<Picture()> job;
        std::vector<Picture> freed;
        {
            std::unique_lock lock(mutex);
            const auto canStart = [this] { return !jobs.empty() && (heldAtMost == 0 || held < heldAtMost); };
            wake.wait(lock, [&] { return isStopping || canStart() || !discarded.empty(); });
            // Stopping goes before queued jobs. Those left are destroyed unrun, and their futures
            // then throw a broken promise.
            if (isStopping) return;
            freed.swap(discarded);
            if (canStart()) {
                job = std::move(jobs.front());
                jobs.pop_front();
                ++held;
            }
        }
        // Freed outside the lock, and before the job, so that this memory is given back before the
        // next picture takes its own.
        freed.clear();
        // The task keeps whatever decoding throws for its future, so a bad file does not end the
        // thread.
        if (job.valid()) job();
    }
}
