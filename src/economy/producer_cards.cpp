#include "economy/producer_cards.h"

#include "presentation/kit/kit.h"
#include "presentation/refresher.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

/// The name of one of the card's actions or widgets.
std::string NameOf(const ProducerCard& content, const char* before, const char* after = "") {
    return before + content.name + after + content.suffix;
}

/// A bare button, for the caller to fill.
kit::ButtonWidget& ActionButton(Object& parent, const ProducerCard& content, const char* verb, const kit::Place& place,
                                kit::Tone tone) {
    const std::string action = NameOf(content, verb);
    auto& button = kit::Button(parent, "btn" + action, place, {}, action, tone);
    button.label->SetActive(false);
    return button;
}

ui::Label& AddLevel(Object& parent, const ProducerCard& content, const kit::Place& place) {
    return kit::Heading(parent, NameOf(content, "txt", "Level"), place, content.level).Aligned(kit::Align::Left);
}

ui::Label& AddRate(Object& parent, const ProducerCard& content, const kit::Place& place) {
    return kit::Body(parent, NameOf(content, "txt", "Aciklama"), place, content.rate).Aligned(kit::Align::Left);
}

ui::Label& AddStock(Object& parent, const ProducerCard& content, const kit::Place& place) {
    return kit::Outlined(parent, NameOf(content, "txtUretilmisMiktar"), place, content.stock);
}

/// The workers that the next level takes, as the button's label.
kit::ButtonWidget& AddCost(kit::ButtonWidget& button, const ProducerCard& content, float x) {
    kit::Icon(button, "worker", At(x - 13, 2, 26, 26), "worker");
    button.label =
        &kit::Number(button, "txtGerekliIsciMiktari" + content.suffix, At(x + 13, 2, 26, 24), content.cost).Sized(17);
    return button;
}

void KeepInStep(Object& card, const ProducerCard& content, ui::Slider& bar, kit::ButtonWidget& collect,
                kit::ButtonWidget& upgrade) {
    KeepRefreshed(card, [&bar, &collect, &upgrade, content] {
        bar.SetValue(content.progress());
        collect.SetReadiness(kit::ReadyIf(content.canCollect()));
        upgrade.SetReadiness(kit::AffordableIf(content.canUpgrade()));
    });
}

}  // namespace

ui::Widget& FillProducerCard(Object& card, const ProducerCard& content) {
    auto& frame = kit::Inset(card, "pictureFrame", At(kit::kTopLeft, 47, -47, 78, 78));
    kit::Icon(frame, "picture", kit::Fill(2), content.picture);
    kit::Heading(card, "caption", At(kit::kTopLeft, 146, -26, 106, 36), content.title)
        .Sized(15)
        .Aligned(kit::Align::Left);
    AddLevel(card, content, At(kit::kTopLeft, 146, -54, 106, 18)).Sized(14).Colored(kit::kGoodInk);
    AddRate(card, content, At(kit::kTopLeft, 146, -74, 106, 20)).Sized(13);

    auto& store = kit::Plaque(card, "store", At(kit::kTopRight, -42, -47, 70, 78));
    kit::Icon(store, "yield", At(kit::kTop, 0, -21, 30, 30), content.yield);
    AddStock(store, content, At(kit::kBottom, 0, 24, 58, 36)).Sized(14);

    auto& bar = kit::ProgressBar(card, NameOf(content, "slider"), At(kit::kTop, 0, -102, 264, 22), content.color);
    kit::Number(bar, NameOf(content, "txt", "Status"), kit::Fill(8, 2, 8, 2), content.status).Sized(13);

    const std::string action = NameOf(content, "ToplaUrunler");
    auto& collect = kit::IconTextButton(card, "btn" + action, At(kit::kBottomLeft, 67, 30, 118, 44),
                                        content.collectIcon, Loc("Collect"), action, kit::Tone::Gold);
    auto& upgrade = ActionButton(card, content, "Upgrade", At(kit::kBottomRight, -79, 30, 142, 44), kit::Tone::Green);
    kit::Number(upgrade, "caption", At(-27, 2, 74, 24), Loc("Upgrade"));
    AddCost(upgrade, content, 38);
    KeepInStep(card, content, bar, collect, upgrade);
    return store;
}

ui::Widget& FillProducerRow(Object& row, const ProducerCard& content) {
    kit::Icon(row, "picture", At(kit::kLeft, 28, 1, 50, 50), content.picture);
    AddLevel(row, content, At(kit::kLeft, 96, 18, 82, 18)).Sized(14);
    AddRate(row, content, At(kit::kLeft, 96, 2, 82, 15)).Sized(12);
    auto& bar = kit::ProgressBar(row, NameOf(content, "slider"), At(kit::kLeft, 96, -15, 84, 14), content.color);

    auto& collect =
        ActionButton(row, content, "ToplaUrunler", At(kit::kRightEdge, kRowCollectX, 1, 68, 50), kit::Tone::Gold);
    kit::Icon(collect, "yield", At(kit::kLeft, 15, 2, 20, 20), content.yield);
    AddStock(collect, content, kit::Fill(25, 5, 4, 9)).Sized(13);
    auto& upgrade =
        AddCost(ActionButton(row, content, "Upgrade", At(kit::kRightEdge, kRowUpgradeX, 1, 62, 50), kit::Tone::Green),
                content, 0);
    KeepInStep(row, content, bar, collect, upgrade);
    return collect;
}

}  // namespace hm
