#pragma once
// The game's sounds, made in code at start-up so the build ships no binary assets and every run
// (and every test) hears exactly the same samples: the noise is a fixed-seed generator.
//
//   "PickUp"  short rising blip      (an item joins a stack)
//   "Drop"    short falling thud     (an item leaves a stack)
//   "Coin"    two-tone bright ding   (money paid or collected)
//   "Buy"     cheerful arpeggio      (a purchase completes)
//   "Whoosh"  swept filtered noise   (a reveal, an item flying)
//   "Click"   tiny tick              (interface buttons)
//   "Music"   quiet 12 s loop of soft chords and a plucked melody; it wraps without a seam
//
// One-shots start and end at silence so they never click, whatever the backend does at the edges.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

enum class ClipSamples {
    Synthesised,
    // No samples, the same names and lengths: for a backend that plays nothing (headless runs,
    // no sound device). Sources time their sounds by the length alone, so they behave as with
    // the real clips, and start-up skips the synthesis (most of it the music).
    Silent,
};

// Every clip above, in that order. Heap-held so that pointers sources keep stay valid.
std::vector<std::unique_ptr<AudioClip>> MakeClips(ClipSamples samples);
std::vector<std::unique_ptr<AudioClip>> SynthesiseClips();

// One of them by name; null for a name not in the list.
std::unique_ptr<AudioClip> SynthesiseClip(std::string_view name);

} // namespace engine
