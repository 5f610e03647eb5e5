#pragma once

#include <vector>

#include "presentation/notice.h"
#include "state/concern.h"

namespace hm {

/// Shows short messages over the screen: refusals, gains and announcements. It thins out a burst by itself, so a
/// caller never needs to look at what is already there.
class FloatingTexts : public Concern {
public:
    using Concern::Concern;

    /// `number` is the amount of a gain, or the number of a service message.
    void Show(Notice notice, int number = 0);
    /// Shows the notice and returns false, for a rule that answers whether it went ahead.
    bool Refuse(Notice notice) {
        Show(notice);
        return false;
    }

    /// How many counted texts are on the screen.
    int uyariTextSayisi() const;

private:
    struct Floating {
        Handle<Object> object;
        NoticeKind kind;
        float age = 0;
    };

    void Update() override;

    /// Oldest first.
    std::vector<Floating> floating_;
};

}  // namespace hm
