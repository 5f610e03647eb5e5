/*
 * Builds the language panel with one tab per language and carries out the choice. A language's
 * name serves as tab name, action argument and saved value, which is how a press finds its
 * language and MarkCurrent its tab.
 */
#include "state/language/language_choice.h"

#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"
#include "state/language/languages.h"
#include "state/language/zet_localization.h"

namespace hm {

void LanguageChoice::Build() {
    pnlLanguage = &kit::Window(gm.hud->interfaceV(), "pnlLanguage", kit::At(0, -16, 500, 240), kit::Loc("Language"),
                               "KapaLanguagePanel");
    auto& languagesParent = kit::Group(*pnlLanguage, "languagesParent", kit::Fill(18, 34, 18, 18));
    // Nine cells for nine languages; a tenth would need another row.
    const kit::Grid grid{.columns = 3, .cell = {144, 50}, .gap = {8, 8}, .anchor = kit::kCentre, .rows = 3};
    // The device's own language changes places with the first.
    const int own = saves.Get(keys::seciliDilIndeksi);
    for (int index = 0; index < std::ssize(kLanguages); ++index) {
        const Language& language = kLanguages[index];
        // With an own index of 6, Turkish takes place 0, English takes place 6 and the rest stay.
        // With 0 nothing moves.
        const int place = index == own ? 0 : index == 0 ? own : index;
        buttons_.push_back(&kit::Tab(languagesParent, std::string(language.name), grid[place], language.ownName,
                                     {"SetLanguage", language.name}));
    }
    MarkCurrent();

    actions().Register("AcLanguagePanel", this, &LanguageChoice::AcLanguagePanel);
    actions().Register("KapaLanguagePanel", this, &LanguageChoice::KapaLanguagePanel);
    actions().Register("SetLanguage", this, &LanguageChoice::SetLanguage);
}

void LanguageChoice::AcLanguagePanel() {
    gm.sounds->OynatButonSesi();
    pnlLanguage->ShowInFront();
}

void LanguageChoice::KapaLanguagePanel() {
    gm.sounds->OynatButonSesi_2();
    pnlLanguage->SetActive(false);
}

void LanguageChoice::SetLanguage(const std::string& language) {
    if (!IsLanguage(language)) return;
    gm.sounds->OynatButonSesi();
    // The switch itself saves nothing, so the choice is stored next. It must precede MarkCurrent,
    // which asks the localization for its current language.
    scene().System<ZetLocalization>().SetLanguage(language);
    saves.Set(keys::DilSecenegi, language);
    MarkCurrent();
}

void LanguageChoice::MarkCurrent() {
    const std::string& current = scene().System<ZetLocalization>().language();
    for (kit::TabWidget* button : buttons_) button->SetSelected(button->object().name == current);
}

}  // namespace hm
