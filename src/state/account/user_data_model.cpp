/*
 * Turns the saved state into a flat JSON record and back. One sorted field list, made from the key
 * table, sets the order, and `values_` runs parallel to it: the same index means the same field in
 * both. Capture and Parse fill the values, while ToJson and Restore read them.
 */
#include "state/account/user_data_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "state/save/key_table.h"

namespace hm {
namespace {

using Json = nlohmann::json;

struct Field {
    std::string_view name;
    int place;
    /// Null for a field that no key stands behind. It is written as 0 and never read.
    const KeyInfo* key = nullptr;
};

// The two names given here have no key but keep their places in the record. The sort is not
// stable, so places must be distinct for a fixed order.
std::vector<Field> ListFields() {
    std::vector<Field> fields = {{"alchemyLabUretimKapasitesi", 132}, {"alchemyLabUretimKapasitesi_2", 133}};
    for (const KeyInfo& key : KeyTable()) {
        // Place 0 marks a key that is not part of the record.
        if (key.recordPlace != 0) fields.push_back({key.name, key.recordPlace, &key});
    }
    std::ranges::sort(fields, {}, &Field::place);
    return fields;
}

const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = ListFields();
    return fields;
}

// Goes through double, so 5.0 reads as 5, while 5.5 and 3000000000 give nothing. The range is
// checked before the cast, which would be undefined beyond it.
std::optional<int> WholeNumberIn(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

/// `value` as the type that `model` has.
std::optional<PreferenceValue> Convert(const Json& value, const PreferenceValue& model) {
    // The model decides the type and nothing is coerced: a 1 for a bool field gives nothing.
    if (std::holds_alternative<int>(model)) return WholeNumberIn(value);
    if (std::holds_alternative<bool>(model) && value.is_boolean()) return value.get<bool>();
    if (std::holds_alternative<float>(model) && value.is_number()) {
        // The shortest text of the largest float is a little more than that float.
        const auto number = value.get<double>();
        if (std::abs(number) <= 3.4028235e38) return static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
    }
    return std::nullopt;
}

}  // namespace

UserDataModel UserDataModel::Capture(const Preferences& preferences) {
    UserDataModel record;
    for (const Field& field : Fields()) record.values_.push_back(field.key ? field.key->Read(preferences) : 0);
    return record;
}

std::optional<UserDataModel> UserDataModel::Parse(const std::string& json) {
    // With `false`, broken text yields a discarded value instead of an exception, and that is no
    // object either.
    const Json object = Json::parse(json, nullptr, false);
    if (!object.is_object()) return std::nullopt;

    // Starts from what empty preferences read as, so a missing field keeps its default. Unknown
    // names in the JSON are ignored.
    UserDataModel record = Capture({});
    for (std::size_t index = 0; index < Fields().size(); ++index) {
        const Field& field = Fields()[index];
        const auto found = object.find(field.name);
        if (found == object.end()) continue;
        const std::optional<PreferenceValue> value = Convert(*found, record.values_[index]);
        if (!value) return std::nullopt;
        // A field without a key is still checked for its type above, but its value is dropped.
        if (field.key) record.values_[index] = field.key->Validate(&*value);
    }
    return record;
}

std::optional<int> UserDataModel::ParseVersion(const std::string& json) {
    const Json value = Json::parse(json, nullptr, false);
    const std::optional<int> version = value.is_null() ? 0 : WholeNumberIn(value);
    // An empty optional compares less than any number, so garbage and -1 both give nothing.
    return version >= 0 ? version : std::nullopt;
}

std::string UserDataModel::ToJson() const {
    std::string json;
    for (std::size_t index = 0; index < values_.size(); ++index) {
        // The first field brings the opening brace, so this relies on a record that is never
        // empty; the two keyless fields see to that.
        json += index == 0 ? '{' : ',';
        std::visit([&](const auto& value) { json += fmt::format("\"{}\":{}", Fields()[index].name, value); },
                   values_[index]);
    }
    return json + '}';
}

void UserDataModel::Restore(Preferences& preferences) const {
    // Backwards, so that the first field, the version, is written last.
    for (std::size_t index = values_.size(); index-- > 0;) {
        if (const KeyInfo* key = Fields()[index].key) preferences.Set(key->store, key->name, values_[index]);
    }
}

}  // namespace hm
