#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// The panel on which the player picks a language.
class LanguageChoice : public Concern {
public:
    using Concern::Concern;

    void AcLanguagePanel();
    void KapaLanguagePanel();
    /// Switches every text and saves the choice. An unknown name does nothing.
    void SetLanguage(const std::string& language);

private:
    void Build() override;
    void MarkCurrent();

    kit::WindowWidget* pnlLanguage = nullptr;
    std::vector<kit::TabWidget*> buttons_;
};

}  // namespace hm
