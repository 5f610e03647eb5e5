#pragma once

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class GameManager;
class Saves;

/// The panel beside the castle: the wall, the siege engines and the stances. It keeps itself up to date.
ui::Widget& BuildCastlePanel(GameManager& gm, Saves saves);

}  // namespace hm
