#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/model/script.h"

namespace hm {

/// Builds a clip from its lines and its ancestors'. Throws ContentError at the first fault.
AnimationClip ReadClip(const ScriptLine& definition, const ScriptIndex& clips, const ScriptIndex& poses);

}  // namespace hm
