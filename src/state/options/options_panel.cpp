/*
 * Builds the options window and its two confirmations, and returns pointers to the parts that
 * other code fills or changes. The buttons, sliders and switches carry action names instead of
 * handlers, so a name here must match the one under which its handler is registered.
 * GraphicsOptions fills the graphics card and Sharing the links group.
 */
#include "state/options/options_panel.h"

#include "presentation/kit/kit.h"

namespace hm {

using kit::At, kit::Loc;

OptionsPanel BuildOptionsPanel(Object& canvas) {
    OptionsPanel panel;
    auto& window = kit::Window(canvas, "pnlOptions", At(0, -24, 620, 350), Loc("Options"), "KapaOptionsPanel");
    panel.pnlOptions = &window;

    auto& sound = kit::Card(window, "sound", At(-92, 82, 392, 112));
    // Draws the icon and caption of a sound row. The slider and the switch are added separately
    // and must be given the same height, 24 or -22.
    const auto row = [&sound](float y, const char* icon, const char* caption) {
        kit::Icon(sound, "icon", At(kit::kLeft, 28, y, 32, 32), icon);
        kit::Heading(sound, "caption", At(kit::kLeft, 98, y, 96, 40), Loc(caption)).Sized(15).Aligned(kit::Align::Left);
    };
    row(24, "music", "Music");
    panel.sliderMusicVolume = &kit::Slider(sound, "sliderMusicVolume", At(36, 24, 160, 30), "ChangeMusicVolume");
    panel.toggleMusicVolume = &kit::Toggle(sound, "toggleMusicVolume", At(154, 24, 60, 36), "ToggleMusicOnOff");
    row(-22, "sound", "SoundEffects");
    panel.sliderSoundsEffectVolume =
        &kit::Slider(sound, "sliderSoundsEffectVolume", At(36, -22, 160, 30), "ChangeSoundsEffectVolume");
    panel.toggleSoundsEffectVolume =
        &kit::Toggle(sound, "toggleSoundsEffectVolume", At(154, -22, 60, 36), "ToggleSoundEffectsOnOff");

    // GraphicsOptions places its rows at 54, 6 and -50 in this card, so a change of its height
    // affects them.
    panel.graphics = &kit::Card(window, "graphics", At(-92, -66, 392, 172));

    // The buttons are 44 high and the upper three stand 50 apart, which leaves gaps of 6.
    const auto side = [](float y) { return At(200, y, 172, 44); };
    kit::IconTextButton(window, "btnLanguage", side(114), "language", Loc("Language"), "AcLanguagePanel");
    kit::IconTextButton(window, "btnAccount", side(64), "account", Loc("Account"), "btnAccount_OnClick");
    kit::IconTextButton(window, "btnPrivacy", side(14), "privacy", Loc("Privacy"), "AcPrivacyConfigurationPanel");
    // Fits between the privacy and quit buttons: it spans -12 to -104, while they end at -8 and
    // begin at -108.
    panel.links = &kit::Group(window, "links", At(200, -58, 172, 92));
    kit::IconTextButton(window, "btnQuit", side(-130), "quit", Loc("Quit"), "GosterUyariOyundanCik", kit::Tone::Red);

    // Both confirmations hang on the canvas and not in the window, because OptionsManager hides
    // the window while it asks a question.
    panel.pnlOyundanCikEminMisin = &kit::Dialog(canvas, "pnlOyundanCikEminMisin", Loc("Quit"), Loc("QuitQuestion"),
                                                {Loc("Quit"), "CikOyundan"}, {Loc("Cancel"), "KapatUyariOyundanCik"});
    panel.pnlHesaptanCikEminMisin =
        &kit::Dialog(canvas, "pnlHesaptanCikEminMisin", Loc("SignOut"), Loc("SignOutQuestion"),
                     {Loc("SignOut"), "btnLogout_OnClick"}, {Loc("Cancel"), "KapatUyariHesaptanCik"});
    return panel;
}

}  // namespace hm
