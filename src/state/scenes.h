#pragma once

namespace hm {

class Engine;

inline constexpr char kLoadingScene[] = "1-Loading";
inline constexpr char kGameScene[] = "2-Game";

/// Tells the engine how to build the game's two scenes.
void RegisterScenes(Engine& engine);

}  // namespace hm
