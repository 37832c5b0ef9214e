// Stereo samples in memory, with the mixing and measuring that the sound step does itself.
// Levels are in decibels below full scale.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

class Waveform {
public:
    static constexpr int kRate = 44100;

    struct Frame {
        float left = 0;
        float right = 0;
    };

    static size_t FramesIn(double seconds);
    double Seconds() const { return static_cast<double>(frames.size()) / kRate; }

    // `pan` runs from -1, left, to 1, right.
    void Add(const Waveform& other, double atSeconds, float gainDb, float pan);
    void Amplify(float db);
    // Leaves silence as it is.
    void NormalizePeak(float db);
    // Drops the inaudible end and fades out what is left of it.
    void TrimTail();
    // Cuts to length and mixes whatever rang on past the end into the beginning, as it would sound when repeated.
    void WrapInto(double seconds);

    float Peak() const;
    // The level of the loudest and the quietest stretch of that length, with deep bass counting less, as it does to
    // the ear.
    float Loudest(double seconds) const;
    float Quietest(double seconds) const;
    // Whether the step from the last frame to the first stands out from the steps around it.
    bool ClicksWhenLooped() const;

    std::vector<Frame> frames;

private:
    std::vector<float> LevelsOfStretches(double seconds) const;
};

}  // namespace bake
