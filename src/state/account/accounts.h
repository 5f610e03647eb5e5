#pragma once

#include "state/concern.h"

namespace hm {

/// Registration, login and sign-out.
class Accounts : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm
