#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/record_database.h"
#include "platform/storage/preferences.h"

namespace hm {

/// The cloud record: a player's progress as one flat JSON object.
/// Its fields, their order and their defaults all come from the key table.
class UserDataModel {
public:
    /// The saved state as it stands.
    static UserDataModel Capture(const Preferences& preferences);
    /// Nothing when `json` is no object, or has a field of the wrong type or beyond 32 bits.
    /// A missing field, or one outside its key's range, reads as it would from the saved state.
    static std::optional<UserDataModel> Parse(const std::string& json);
    /// The version in the raw JSON of a record's "saveVersion" node: 0 for an empty node, nothing for garbage.
    static std::optional<int> ParseVersion(const std::string& json);

    /// Where the database keeps that user's record.
    static DatabaseReference NodeOf(const std::string& userId) { return DatabaseReference{"USERS"}.Child(userId); }

    std::string ToJson() const;
    /// Overwrites every key of the record and leaves the others alone.
    void Restore(Preferences& preferences) const;

private:
    UserDataModel() = default;

    /// In the order of the record.
    std::vector<PreferenceValue> values_;
};

}  // namespace hm
