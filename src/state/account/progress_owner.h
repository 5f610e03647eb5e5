#pragma once

#include "platform/services/session_file.h"
#include "state/save/saves.h"

namespace hm {

/// Whether the progress on this device is `user`'s own, and so may replace that user's cloud record.
///
/// An anonymous user owns whatever is here. An e-mail account owns it from its registration on or, after a login,
/// from the first sync that has read its record. The mark is part of the saved state, so no crash can part the two.
inline bool OwnsProgress(const User& user, Saves saves) {
    return user.anonymous() || saves.Get(keys::progressOwner) == user.id;
}

inline void ClaimProgress(const User& user, Saves saves) {
    if (!user.anonymous()) saves.Set(keys::progressOwner, user.id);
}

}  // namespace hm
