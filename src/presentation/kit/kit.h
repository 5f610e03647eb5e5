#pragma once

// The game's interface kit: every panel is built from these, so that all share one look. See docs/interface.md.
// Include it where a panel is built; a header that only points at widgets includes widgets_fwd.h.

#include "presentation/kit/buttons.h"
#include "presentation/kit/frames.h"
#include "presentation/kit/labels.h"
#include "presentation/kit/meters.h"
