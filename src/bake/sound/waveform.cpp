/*
 * Mixes, trims and measures stereo frames held in one vector. Samples are linear while callers
 * speak in decibels, and Factor and Decibels convert between the two. Loudest and Quietest share
 * LevelsOfStretches, which slides a window over a filtered copy of the sound, whereas Peak looks
 * at the samples as they are.
 */
#include "bake/sound/waveform.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float kSilenceDb = -120;
constexpr float kInaudibleBelowPeakDb = -54;
constexpr double kTailFadeSeconds = 0.01;
constexpr float kBassFilterPole = 0.983f;  // A high-pass at 120 Hz.
constexpr int kStretchOverlap = 10;
constexpr double kSeamSeconds = 0.002;
constexpr float kAudibleStep = 0.01f;

float Factor(float db) { return std::pow(10.0f, db / 20); }
// The logarithm of 0 is minus infinity, so the floor turns pure silence into -120 dB.
float Decibels(double factor) { return std::max(kSilenceDb, static_cast<float>(20 * std::log10(factor))); }
float Size(Waveform::Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }
float Step(Waveform::Frame a, Waveform::Frame b) { return Size({a.left - b.left, a.right - b.right}); }

void Accumulate(Waveform::Frame& sum, Waveform::Frame frame) {
    sum.left += frame.left;
    sum.right += frame.right;
}

}  // namespace

size_t Waveform::FramesIn(double seconds) { return std::lround(seconds * kRate); }

void Waveform::Add(const Waveform& other, double atSeconds, float gainDb, float pan) {
    // Panning only turns the far side down: pan 0.5 gives a factor of 0.5 on the left and 1 on the
    // right, before the gain.
    const float left = Factor(gainDb) * std::min(1.0f, 1 - pan);
    const float right = Factor(gainDb) * std::min(1.0f, 1 + pan);
    size_t at = FramesIn(atSeconds);
    frames.resize(std::max(frames.size(), at + other.frames.size()));
    for (const Frame frame : other.frames) Accumulate(frames[at++], {frame.left * left, frame.right * right});
}

void Waveform::Amplify(float db) {
    const float factor = Factor(db);
    for (Frame& frame : frames) frame = {frame.left * factor, frame.right * factor};
}

void Waveform::NormalizePeak(float db) {
    if (const float peak = Peak(); peak > kSilenceDb) Amplify(db - peak);
}

void Waveform::TrimTail() {
    // The limit follows the peak: with a peak of -6 dB, the end is cut below -60 dB. A waveform of
    // zeros loses all its frames.
    const float audible = Factor(Peak() + kInaudibleBelowPeakDb);
    while (!frames.empty() && Size(frames.back()) < audible) frames.pop_back();

    const size_t fade = std::min(frames.size() / 2, FramesIn(kTailFadeSeconds));
    for (size_t i = 0; i < fade; ++i) {
        Frame& frame = frames[frames.size() - 1 - i];
        // `i` counts from the end, so the last frame becomes 0 and the share rises inwards.
        const float share = static_cast<float>(i) / static_cast<float>(fade);
        frame = {frame.left * share, frame.right * share};
    }
}

void Waveform::WrapInto(double seconds) {
    // At least one frame, since the length is a divisor below. With a length of 100, frame 250 is
    // added to frame 50.
    const size_t length = std::max<size_t>(1, FramesIn(seconds));
    for (size_t i = length; i < frames.size(); ++i) Accumulate(frames[i % length], frames[i]);
    frames.resize(length);
}

float Waveform::Peak() const {
    float peak = 0;
    for (const Frame frame : frames) peak = std::max(peak, Size(frame));
    return Decibels(peak);
}

float Waveform::Loudest(double seconds) const { return std::ranges::max(LevelsOfStretches(seconds)); }

float Waveform::Quietest(double seconds) const { return std::ranges::min(LevelsOfStretches(seconds)); }

bool Waveform::ClicksWhenLooped() const {
    if (frames.empty()) return false;
    // The steps in the first and last 2 ms are the yardstick. Starting from 0.01 lets a seam of up
    // to 0.02 pass even in near silence.
    float largest = kAudibleStep;
    for (size_t i = 1; i < std::min(frames.size(), FramesIn(kSeamSeconds)); ++i) {
        const size_t mirrored = frames.size() - i;
        largest = std::max({largest, Step(frames[i], frames[i - 1]), Step(frames[mirrored], frames[mirrored - 1])});
    }
    return Step(frames.front(), frames.back()) > 2 * largest;
}

std::vector<float> Waveform::LevelsOfStretches(double seconds) const {
    // Entry i is the energy of the first i frames, so the energy of a stretch is one subtraction,
    // however much the stretches overlap.
    std::vector<double> energyBefore = {0};
    Frame previous;
    Frame filtered;
    for (const Frame frame : frames) {
        filtered = {kBassFilterPole * (filtered.left + frame.left - previous.left),
                    kBassFilterPole * (filtered.right + frame.right - previous.right)};
        previous = frame;
        energyBefore.push_back(energyBefore.back() +
                               (filtered.left * filtered.left + filtered.right * filtered.right) / 2);
    }

    const size_t length = FramesIn(seconds);
    // Extends a short sound as if silence followed it, so Loudest and Quietest have at least one
    // stretch to pick from.
    energyBefore.resize(std::max(energyBefore.size(), length + 1), energyBefore.back());
    std::vector<float> levels;
    // Stretches start a tenth of their length apart: 0.03 seconds is 1323 frames, and the step is
    // 132. The length must be at least 10 frames, or the step would be 0.
    for (size_t at = 0; at + length < energyBefore.size(); at += length / kStretchOverlap)
        levels.push_back(
            Decibels(std::sqrt((energyBefore[at + length] - energyBefore[at]) / static_cast<double>(length))));
    return levels;
}

}  // namespace bake
