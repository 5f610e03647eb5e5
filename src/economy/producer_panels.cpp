/*
 * Builds the side windows of the farm, the hayloft, the garden beds and the alchemy labs. Each
 * builder opens a window through AddWindow, turns a table row into a ProducerCard with CardOf, and
 * hands that to FillProducerCard or FillProducerRow, whose returned widgets become the panel's
 * anchors. The cards hold callbacks instead of finished text, so every figure is worked out from
 * the save when it is asked for. That makes lifetime the main rule: the table rows, the scene and
 * the wallet must outlive the widgets.
 */
#include "economy/producer_panels.h"

#include <fmt/core.h>

#include "economy/countdown.h"
#include "economy/producer_cards.h"
#include "platform/scene/scene.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/language/zet_localization.h"
#include "state/wallet.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

// Fits the two fullest panels. The last garden row ends at 48 + 4 * 65 + 64 = 372 and the second
// lab card at 31 + 172 + 170 = 373, which leaves a margin of about 15 below.
constexpr float kTallestPanel = 388;

std::string Word(Scene& scene, std::string_view key) {
    return std::string(scene.System<ZetLocalization>().Get(key));
}

// Cuts the fraction off instead of rounding, so a stock of 9.9 reads 9 and never promises gold
// that is not there yet.
std::string Whole(double amount) {
    return std::to_string(TruncateToInt(amount));
}

std::string LevelText(Scene& scene, std::int64_t level) {
    return fmt::format("{} {}", Word(scene, "Level"), level);
}

// Level 1 makes 60 * 4 / 40 = 6 a minute. Level 2 makes 7.5, which is shown as 7.
std::string RateText(Scene& scene, std::int64_t level) {
    return Whole(GoldMade(level, 60)) + ' ' + Word(scene, "PerMinute");
}

/// The time that a building still needs, or `doneKey`'s text.
std::string StatusText(Scene& scene, float progress, std::string_view doneKey) {
    if (progress >= 1) return Word(scene, doneKey);
    // Half done leaves 0.5 * 1800 / 60 = 15 minutes, passed on as 0.25 hours. The floor of one
    // minute keeps the last seconds from reading as no time at all.
    const double minutes = std::max(1.0, (1 - progress) * uretimSureKapasitesi / 60);
    return TimeLeftText(scene, static_cast<float>(minutes / 60));
}

// The callbacks copy `saves` but refer to `info`, so pass a row of a lasting table and never a
// temporary. The title stays unset, for the caller to fill in where the layout has one.
ProducerCard CardOf(const GameManager& gm, Saves saves, const ProducerInfo& info) {
    Scene& scene = gm.scene();
    const Wallet& wallet = *gm.wallet;
    const auto level = [saves, &info] { return saves.Get(info.level); };
    const auto cost = [level] { return ProducerUpgradeCost(level()); };
    const auto stock = [saves, &info] { return saves.Get(info.stock); };
    // The bar measures against the storage of the current level, so an upgrade moves it back: a
    // full 180 at level 1 is only 180 / 225 = 0.8 at level 2.
    const auto progress = [=] { return stock() / StorageAt(level()); };
    return {.name = std::string(info.name),
            .suffix = std::string(info.suffix),
            .picture = kit::PictureOf(std::string(info.produce)),
            .yield = "gold",
            .color = kit::kGold,
            .level = [&scene, level] { return LevelText(scene, level()); },
            .rate = [&scene, level] { return RateText(scene, level()); },
            .stock = [=] { return Whole(stock()) + "\n/" + Whole(StorageAt(level())); },
            .status = [&scene, progress] { return StatusText(scene, progress(), "StorageFull"); },
            .cost = [cost] { return std::to_string(cost()); },
            .progress = progress,
            .canCollect = [stock] { return stock() >= 1; },
            .canUpgrade = [&wallet, cost] { return wallet.CanEmployWorkers(cost()); }};
}

ProducerCard CardOf(const GameManager& gm, Saves saves, const LabInfo& info, Color color) {
    Scene& scene = gm.scene();
    const Wallet& wallet = *gm.wallet;
    const auto level = [saves, &info] { return saves.Get(info.level); };
    const auto cost = [level] { return LabUpgradeCost(level()); };
    const auto waiting = [saves, &info] { return saves.Get(info.waiting); };
    // A finished batch counts as 1 whatever its elapsed seconds say, which makes StatusText show
    // that it is ready.
    const auto progress = [saves, &info] {
        return saves.Get(info.finished) ? 1 : saves.Get(info.elapsed) / static_cast<float>(uretimSureKapasitesi);
    };
    const auto rate = [&scene, level] {
        return fmt::format("{} {} {} {}", level(), Word(scene, "Per"), Whole(uretimSureKapasitesi / 60),
                           Word(scene, "Minute"));
    };
    return {.name = "AlchemyLab",
            .suffix = std::string(info.suffix),
            .picture = kit::PictureOf(std::string(info.model)),
            .yield = std::string(info.icon),
            .collectIcon = std::string(info.icon),
            .color = color,
            .title = Loc(std::string(info.titleKey)),
            .level = [&scene, level] { return LevelText(scene, level()); },
            .rate = rate,
            .stock = [=] { return fmt::format("{} / {}", waiting(), BatchSizeAt(level())); },
            .status = [&scene, progress] { return StatusText(scene, progress(), "BatchReady"); },
            .cost = [cost] { return std::to_string(cost()); },
            .progress = progress,
            .canCollect = [waiting] { return waiting() > 0; },
            .canUpgrade = [&wallet, cost] { return wallet.CanEmployWorkers(cost()); }};
}

// `name` goes into the names of the window and its close button, while `titleKey` only picks the
// heading. With a height of 336 the middle moves from -29 to -55, so the lower edge stays at -223.
ui::Widget& AddWindow(const GameManager& gm, const std::string& name, const std::string& titleKey, float height) {
    // A shorter one keeps the lower edge, which leaves the buttons at the top right in the clear.
    const float y = -29 - (kTallestPanel - height) / 2;
    auto& window = kit::Window(gm.hud->interfaceV(), name + "Panel", At(kit::kRightEdge, -162, y, 306, height),
                               Loc(titleKey), "KapaHerhangiBirPanel", kit::Modal::No);
    kit::Named(window.close, "btnClose" + name);
    return window;
}

/// A band across the window, `top` units below its upper edge.
kit::Place Band(float top, float height) {
    // Places go by the middle, measured upwards, hence the minus signs: a top of 84 and a height
    // of 170 give -169.
    return At(kit::kTop, 0, -top - height / 2, kProducerCardWidth, height);
}

/// What the next level would bring.
void FillPreview(Object& inset, Saves saves, const ProducerInfo& info) {
    Scene& scene = inset.scene();
    // Widened before the addition, so that even the highest int level has a next one.
    const auto next = [saves, &info] { return std::int64_t{saves.Get(info.level)} + 1; };
    kit::IconValue(inset, "caption", At(kit::kTopLeft, 140, -18, 260, 22), "upgrade", Loc("AtNextLevel")).Sized(14);
    kit::IconValue(inset, "txtNextRate", At(kit::kBottomLeft, 74, 20, 128, 22), "gold",
                   [&scene, next] { return RateText(scene, next()); })
        .Sized(13)
        .Colored(kit::kGoodInk);
    // The translation is itself the format string, known only at run time. It may use one
    // placeholder, for the storage; fmt throws on a malformed one or on a second.
    kit::IconValue(
        inset, "txtNextStorage", At(kit::kBottomRight, -72, 20, 128, 22), "chest",
        [&scene, next] { return fmt::format(fmt::runtime(Word(scene, "StorageHolds")), Whole(StorageAt(next()))); })
        .Sized(13)
        .Colored(kit::kGoodInk);
}

}  // namespace

ProducerPanel BuildFarmsteadPanel(const GameManager& gm, Saves saves, const ProducerInfo& info) {
    const std::string name(info.name);
    // The card ends at 84 + 170 = 254, the preview runs from 257 to 321, and 336 leaves the usual
    // margin.
    auto& window = AddWindow(gm, name, name, 336);
    kit::Body(window, "description", At(kit::kTop, 0, -56, 262, 48), Loc(name + "Description"));
    auto& card = kit::Card(window, "card", Band(84, kProducerCardHeight));
    FillPreview(kit::Inset(window, "nextLevel", Band(257, 64)), saves, info);
    ProducerCard content = CardOf(gm, saves, info);
    content.title = Loc(name + "Produce");
    return {&window, {&FillProducerCard(card, content)}};
}

ProducerPanel BuildGardenbedPanel(const GameManager& gm, Saves saves) {
    auto& window = AddWindow(gm, "Gardenbed", "GardenBeds", kTallestPanel);
    auto& captions = kit::Group(window, "captions", Band(31, 16));
    kit::Small(captions, "collect", At(kit::kRightEdge, kRowCollectX, 0, 66, 16), Loc("Collect")).Sized(12);
    kit::Small(captions, "upgrade", At(kit::kRightEdge, kRowUpgradeX, 0, 66, 16), Loc("Upgrade")).Sized(12);

    ProducerPanel panel{.window = &window};
    // Bed numbers serve directly as rows of kProducers, which works only while the garden beds
    // come first there. The anchors keep the same order.
    for (int bed = 0; bed < kGardenBedCount; ++bed) {
        const float top = 48 + static_cast<float>(bed) * (kProducerRowHeight + 1);
        auto& row = kit::Card(window, "row", Band(top, kProducerRowHeight));
        panel.anchors.push_back(&FillProducerRow(row, CardOf(gm, saves, kProducers[bed])));
    }
    return panel;
}

ProducerPanel BuildAlchemyLabPanel(const GameManager& gm, Saves saves) {
    auto& window = AddWindow(gm, "AlchemyLab", "AlchemyLabs", kTallestPanel);
    ProducerPanel panel{.window = &window};
    // The anchors follow the rows of kLabs, so an anchor's index is its lab's number.
    for (int lab = 0; lab < kLabCount; ++lab) {
        const float top = 31 + static_cast<float>(lab) * (kProducerCardHeight + 2);
        auto& card = kit::Card(window, "card", Band(top, kProducerCardHeight));
        const Color color = lab == kHealthLab ? kit::kRed : kit::kBlue;
        panel.anchors.push_back(&FillProducerCard(card, CardOf(gm, saves, kLabs[lab], color)));
    }
    return panel;
}

}  // namespace hm
