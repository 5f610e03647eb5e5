#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace hm {

class AssetFiles;

/// A value in a JSON asset. Whatever is missing or of the wrong kind throws a `ContentError` that names the file
/// and the field, so loaders read straight through without checks of their own.
class DataNode {
public:
    static DataNode Load(const AssetFiles& assets, std::string_view path);
    static DataNode Parse(std::string_view text, std::string_view fileName);

    bool Has(std::string_view field) const;
    bool IsList() const;
    DataNode operator[](std::string_view field) const;
    std::vector<DataNode> Items() const;
    /// The members of an object, in the order of the file.
    std::vector<std::pair<std::string, DataNode>> Fields() const;

    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string Text() const;
    /// A list of three numbers.
    Vec3 Vector() const;
    std::vector<Vec3> Vectors() const;

    /// Optional members.
    int Int(std::string_view field, int absent) const { return Has(field) ? (*this)[field].Int() : absent; }
    float Float(std::string_view field, float absent) const { return Has(field) ? (*this)[field].Float() : absent; }
    bool Bool(std::string_view field, bool absent) const { return Has(field) ? (*this)[field].Bool() : absent; }
    Vec3 Vector(std::string_view field, Vec3 absent) const { return Has(field) ? (*this)[field].Vector() : absent; }
    std::string Text(std::string_view field, std::string_view absent) const;

    /// Rejects this value for a reason of the loader's own.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    using Value = std::shared_ptr<const nlohmann::ordered_json>;

    DataNode(Value value, std::string place) : value_(std::move(value)), place_(std::move(place)) {}

    Value value_;
    std::string place_;
};

}  // namespace hm
