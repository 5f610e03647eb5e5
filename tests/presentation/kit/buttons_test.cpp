/*
 * Takes one price button through its states of readiness, and checks how it is drawn and that a
 * tap still reaches its action. The greying is read from an arrangement of the scene, as it would
 * be drawn, and not from the button's own fields.
 */
#include "presentation/kit/buttons.h"

#include <gtest/gtest.h>

#include "platform/ui/arrangement.h"
#include "platform/ui/ui_fixture.h"

namespace hm::kit {
namespace {

class ButtonsTest : public ui::UiFixture {
protected:
    /// Whether each widget of the button is drawn greyed: the face, the icon and the price.
    std::string Greys(const ButtonWidget& button) {
        // One character for each widget in the order of drawing: "gg-" is a greyed face and icon
        // under a price in full colour. A widget that is not arranged adds none, so a missing one
        // fails the comparison too.
        std::string greys;
        for (const ui::Placed& placed : ui::Arrange(scene())) {
            if (placed.widget == &button || placed.widget == button.icon || placed.widget == button.label) {
                greys += placed.greyed ? 'g' : '-';
            }
        }
        return greys;
    }

    ButtonWidget& price =
        PriceButton(canvas, "btnBuy", At(0, 0, 120, 44), "gold", "txtPrice", "15", {"Note", "buy"}, Tone::Green);
};

TEST_F(ButtonsTest, AButtonThatCannotActGreysAndShowsAShortPriceInRed) {
    // The later cases repeat states so that changes are also undone: Ready must clear what either
    // of the others left behind.
    const struct {
        Readiness readiness;
        const char* greys;
        Color ink;
    } cases[] = {
        {Readiness::Unaffordable, "gg-", kShortPrice},
        {Readiness::Unavailable, "ggg", kCream},
        {Readiness::Ready, "---", kCream},
        {Readiness::Unaffordable, "gg-", kShortPrice},
        {Readiness::Ready, "---", kCream},
    };
    for (const auto& each : cases) {
        price.SetReadiness(each.readiness);
        EXPECT_EQ(Greys(price), each.greys) << static_cast<int>(each.readiness);
        EXPECT_EQ(price.label->ink.color, each.ink) << static_cast<int>(each.readiness);
    }
}

TEST_F(ButtonsTest, AButtonThatCannotActStillAnswersATap) {
    price.SetReadiness(Readiness::Unaffordable);
    Tap({400, 225});
    EXPECT_EQ(noted, "buy");
}

}  // namespace
}  // namespace hm::kit
