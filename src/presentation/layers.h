#pragma once

/// Sorting orders of the interface, from back to front. Everything else, windows too, has 0 and lies in front of the
/// first and behind the rest.
namespace hm::layer {

/// A notice or a flying icon that was already up when a window opened waits behind that window, and behind the rest
/// of the interface, for as long as the window is open.
inline constexpr int kBehindWindows = -1;

/// The purse stays readable over the dimmed screen behind a window.
inline constexpr int kCounters = 1;
inline constexpr int kTutorialOverlay = 2;
inline constexpr int kTutorialFocus = 3;
inline constexpr int kTutorialText = 4;
inline constexpr int kAnnouncements = 5;
/// What takes the whole screen: a video, the fade at the start.
inline constexpr int kFullScreen = 6;

}  // namespace hm::layer
