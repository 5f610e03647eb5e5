/*
 * Builds the picture cards and works out where they stand on a page. BuildCard stacks a stage with
 * picture and title, a detail line and a button on the front group, with sizes taken from one of
 * two sets of bands. The ShopCard methods then adapt a finished card: they move its parts, add new
 * ones or give it a back. Several of them measure from the tall bands, so they suit tall cards.
 */
#include "economy/shop_card.h"

#include <algorithm>

namespace hm {
namespace {

using kit::Across, kit::At, kit::Fill;

constexpr float kRim = 5;

/// The bands of a card from top to bottom; the picture gets what they leave.
struct Bands {
    float title;
    float detail;
    float button;
    float titleSize;

    // Height below the stage: 46 + 42 + 10 = 98 for a tall card and 20 + 36 + 10 = 66 for a short
    // one.
    float footer() const { return detail + button + 2 * kRim; }
};

constexpr Bands kTall{42, 46, 42, 16};
constexpr Bands kShort{22, 20, 36, 14};
constexpr float kShortestTallCard = 200;

}  // namespace

ui::Image& BuildStage(Object& parent, const kit::Place& place, Color color) {
    ui::Image& stage = kit::Icon(parent, "stage", place, "kit/stage");
    stage.color = color;
    auto& light = kit::Group(stage, "light", Fill(2));
    // The glow reaches from -0.2 to 1.2 of this group, so without clipping it would spill over the
    // stage.
    light.clipsChildren = true;
    kit::Glow(light, "glow", {{0, -10}, {}, Vec2(-0.2f), Vec2(1.2f)}, {1, 0.97f, 0.85f, 0.6f});
    return stage;
}

ShopCard& BuildCard(Object& parent, const kit::Place& place, CardContent content) {
    // Reads the height straight from the place, which is why it must be fixed. The cells of
    // CardPlace are 272 high and so get the tall bands.
    const Bands& bands = place.size.y < kShortestTallCard ? kShort : kTall;
    auto& card = ui::Add<ShopCard>(parent, std::move(content.name), place);
    card.sprite = "kit/card";
    // The card and its button share one action, so a tap on either does the same.
    card.action = content.action;
    card.front = &kit::Group(card, "front");

    card.stage = &BuildStage(*card.front, Fill(kRim, kRim, kRim, bands.footer()), content.backdrop);
    card.picture = &kit::Icon(*card.stage, "picture", Fill(6, bands.title + 2, 6, 6), std::move(content.picture));
    kit::Outlined(*card.stage, "title", Across(kit::kTop, -bands.title / 2 - 3, bands.title, 4),
                  std::move(content.title))
        .Sized(bands.titleSize);

    const float detailMiddle = bands.footer() - bands.detail / 2 - 1;
    card.detail = &kit::Heading(*card.front, "detail", Across(kit::kBottom, detailMiddle, bands.detail, 7),
                                std::move(content.detail))
                       .Sized(bands.titleSize);

    // The button leaves 7 on each side and stops growing at 136: a card 115 wide gets a button of
    // 101.
    const kit::Place buttonPlace =
        At(kit::kBottom, 0, kRim + 2 + bands.button / 2, std::min(place.size.x - 2 * (kRim + 2), 136.f), bands.button);
    card.button = content.buttonIcon.empty()
                      ? &kit::Button(*card.front, "button", buttonPlace, std::move(content.buttonText), card.action)
                      : &kit::IconTextButton(*card.front, "button", buttonPlace, std::move(content.buttonIcon),
                                             std::move(content.buttonText), card.action, kit::Tone::Green);
    card.button->label->format.wrap = false;
    return card;
}

void ShopCard::AddDescription(kit::Text description, const Action& flip) {
    // The back covers the whole card and carries the flip action, so a tap on it turns the card
    // instead of starting the trade.
    back = &kit::Hotspot(*this, "back", Fill(), flip);
    kit::Icon(*back, "picture", At(kit::kTop, 0, -44, 72, 72), picture->sprite);
    kit::Divider(*back, "divider", Across(kit::kTop, -86, 8, 14));
    kit::Body(*back, "description", Fill(11, 94, 11, 12), std::move(description));
    // A child of the card and not of the front, so it stays when the faces change.
    kit::RoundButton(*this, "btn" + flip.name, At(kit::kTopRight, -23, -64, 36, 36), "info", flip, {}, kit::Tone::Blue);
    ShowFront();
}

void ShopCard::ShowFront(bool shown) {
    front->SetActive(shown);
    back->SetActive(!shown);
}

void ShopCard::EmphasiseAmount(kit::Text unit) {
    // With a footer of 98, the amount sits at 82 from the bottom and the unit at 60.
    detail->Sized(24).SetPlace(Across(kit::kBottom, kTall.footer() - 16, 30, 7));
    kit::Small(*front, "unit", Across(kit::kBottom, kTall.footer() - 38, 16, 7), std::move(unit)).Sized(13);
}

ui::Slider& ShopCard::AddTask(kit::Sprite currency, int reward) {
    constexpr float kBarHeight = 20;
    // The stage now ends at 112 instead of 98 to make room for the bar, which spans 52 to 72 just
    // above the button, and for the detail, which spans 75 to 111.
    stage->SetPlace(Fill(kRim, kRim, kRim, kTall.footer() + kBarHeight - 6));
    picture->SetPlace(Fill(6, kTall.title - 4, 6, 34));
    kit::Counter(*stage, "reward", At(kit::kBottom, 0, 19, 78, 24), std::move(currency)).SetNumber(reward);
    detail->Sized(14).SetPlace(Across(kit::kBottom, kTall.footer() - 5, 36, 7));
    const kit::Place place = At(kit::kBottom, 0, kTall.button + 2 * kRim + kBarHeight / 2, button->size.x, kBarHeight);
    return kit::ProgressBar(*front, "progress", place, kit::kGold);
}

ui::Image& ShopCard::AddSticker(std::string name, kit::Text text) {
    ui::Image& sticker = kit::Icon(*stage, std::move(name), At(kit::kBottomRight, -21, 21, 38, 38), "kit/round_red");
    sticker.object().localRotation = Euler({0, 0, 12});
    kit::Number(sticker, "label", Fill(4, 3, 4, 6), std::move(text)).Sized(17);
    return sticker;
}

void ShopCard::SetButton(kit::Sprite icon, kit::Tone tone) {
    button->icon->sprite = std::move(icon);
    button->SetTone(tone);
}

kit::Place CardPlace(int index, int count) {
    constexpr int kMostWithoutScrolling = 6;
    constexpr Vec2 kPage{736, 284};
    constexpr float kGap = 6;
    // A card cut off by the page's edge shows that there is more.
    const float inView = count <= kMostWithoutScrolling ? static_cast<float>(count) : 4.6f;
    // Six cards give floor(730 / 6) - 6 = 115 each and fit the page; eight give floor(730 / 4.6) -
    // 6 = 152 and run past its edge. The count must be at least 1.
    const Vec2 cell{std::floor((kPage.x - kGap) / inView) - kGap, kPage.y - 2 * kGap};
    return kit::Grid{.columns = count, .cell = cell, .gap = Vec2(kGap), .anchor = kit::kLeft}[index];
}

}  // namespace hm
