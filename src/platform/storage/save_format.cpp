#include "platform/storage/save_format.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace hm {
namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;
constexpr std::pair<Preferences::Store, const char*> kStores[] = {{Preferences::Store::Plain, "plain"},
                                                                  {Preferences::Store::Second, "second"}};

std::string Dump(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

/// 32-bit FNV-1a of the compact text, so that white space and line ends do not count as damage.
std::uint32_t Checksum(const Json& stores) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : Dump(stores, -1)) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return hash;
}

/// A value that fits no key's type, such as a number beyond what its type holds, is left out, and the key then reads
/// as its default. JSON writes a float that is not finite as null, which is left out too.
std::optional<PreferenceValue> ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) {
        const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= INT_MAX
                                                    : std::in_range<int>(json.get<std::int64_t>());
        return fits ? std::optional<PreferenceValue>(json.get<int>()) : std::nullopt;
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (!(std::abs(number) <= FLT_MAX)) return std::nullopt;
        return static_cast<float>(number);
    }
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

}  // namespace

std::string EncodeSave(const Preferences& preferences) {
    Json stores;
    for (const auto& [store, name] : kStores) {
        Json& values = stores[name] = Json::object();
        for (const auto& [key, value] : preferences.entries(store)) {
            values[key] = std::visit([](const auto& held) { return Json(held); }, value);
        }
    }
    return Dump({{"format", kFormat}, {"checksum", Checksum(stores)}, {"stores", stores}}, 1) + '\n';
}

std::optional<Preferences> DecodeSave(std::string_view text) {
    try {
        const Json document = Json::parse(text);
        const Json& stores = document.at("stores");
        if (document.at("format") != kFormat || document.at("checksum") != Checksum(stores)) return std::nullopt;

        Preferences preferences;
        for (const auto& [store, name] : kStores) {
            for (const auto& [key, json] : stores.at(name).items()) {
                if (auto value = ToValue(json)) preferences.Set(store, key, std::move(*value));
            }
        }
        return preferences;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace hm
