#pragma once

/// Sorting orders of the interface, from back to front. Everything else has 0 and lies behind these.
namespace hm::layer {

/// The purse stays readable over the dimmed screen behind a window.
inline constexpr int kCounters = 1;
inline constexpr int kTutorialOverlay = 2;
inline constexpr int kTutorialFocus = 3;
inline constexpr int kTutorialText = 4;
inline constexpr int kAnnouncements = 5;
/// What takes the whole screen: a video, the fade at the start.
inline constexpr int kFullScreen = 6;

}  // namespace hm::layer
