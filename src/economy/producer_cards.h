#pragma once

#include <functional>
#include <string>

#include "presentation/kit/theme.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

/// What a panel tells of one gold producer or lab.
struct ProducerCard {
    /// Together they end the names of its actions and widgets.
    std::string name, suffix;
    kit::Sprite picture;
    /// The icon of what it makes, and the colour of its bar.
    kit::Sprite yield;
    /// The icon on its collect button.
    kit::Sprite collectIcon = "collect";
    Color color;
    kit::Text title, level, rate, stock, status, cost;
    /// From 0 to 1.
    std::function<float()> progress;
    std::function<bool()> canCollect;
    /// Whether the workers suffice for the next level.
    std::function<bool()> canUpgrade;
};

inline constexpr float kProducerCardWidth = 280;
inline constexpr float kProducerCardHeight = 170;
inline constexpr float kProducerRowHeight = 64;
/// The middles of a row's two buttons, from its right edge.
inline constexpr float kRowCollectX = -105;
inline constexpr float kRowUpgradeX = -37;

/// Fills a card with all of it, or a row with what fits. Both return the widget that shows the stock.
ui::Widget& FillProducerCard(Object& card, const ProducerCard& content);
ui::Widget& FillProducerRow(Object& row, const ProducerCard& content);

}  // namespace hm
