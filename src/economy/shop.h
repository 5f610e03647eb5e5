#pragma once

#include "state/concern.h"

namespace hm {

/// The shop and its gem trades.
class Shop : public Concern {
public:
    using Concern::Concern;

    void OpenShopPanel() {}
    void CloseShopPanel() {}
};

}  // namespace hm
