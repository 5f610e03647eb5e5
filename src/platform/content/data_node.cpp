/*
 * Gives checked access to a parsed JSON document. Parsing makes a root node, and each step into a
 * field or list item makes a new node that points at the inner value and extends the text of its
 * place. Every getter checks the kind of value first and fails with that place, so an error reads
 * like "units.json: /units/0 must be a number".
 */
#include "platform/content/data_node.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/content/asset_files.h"
#include "platform/content/content_error.h"

namespace hm {

using Json = nlohmann::ordered_json;

DataNode DataNode::Load(const AssetFiles& assets, std::string_view path) {
    return Parse(assets.Read(path), path);
}

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
    try {
        // The two flags let the parser throw on bad syntax and skip comments in the file.
        return {std::make_shared<const Json>(Json::parse(text, nullptr, true, true)), fmt::format("{}: ", fileName)};
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", fileName, error.what()));
    }
}

bool DataNode::IsList() const {
    return value_->is_array();
}

bool DataNode::Has(std::string_view field) const {
    // A value that is not an object has no fields, so optional getters return their default on it.
    // A field set to null does exist, and its getter throws.
    return value_->is_object() && value_->contains(std::string(field));
}

DataNode DataNode::operator[](std::string_view field) const {
    if (!Has(field)) Fail(fmt::format("has no field \"{}\"", field));
    // The new pointer aims at the inner value but shares ownership of the whole document, so a
    // node may outlive the one it came from.
    return {Value(value_, &value_->at(std::string(field))), fmt::format("{}/{}", place_, field)};
}

std::vector<DataNode> DataNode::Items() const {
    if (!value_->is_array()) Fail("must be a list");
    std::vector<DataNode> items;
    for (const Json& item : *value_)
        items.push_back({Value(value_, &item), fmt::format("{}/{}", place_, items.size())});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
    if (!value_->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    // The iterator is written out because a range loop would give the values without their keys.
    for (auto field = value_->begin(); field != value_->end(); ++field) {
        fields.emplace_back(field.key(), DataNode(Value(value_, &*field), fmt::format("{}/{}", place_, field.key())));
    }
    return fields;
}

int DataNode::Int() const {
    // 3.0 is refused because the parser stores it as a floating-point number. The range is checked
    // as a double before narrowing, so 3000000000 is refused rather than wrapped; INT_MIN is
    // refused too, as its magnitude exceeds INT_MAX.
    if (!value_->is_number_integer() || std::abs(value_->get<double>()) > INT_MAX) Fail("must be a whole number");
    return value_->get<int>();
}

float DataNode::Float() const {
    // Whole numbers pass as well, so 2 may stand for 2.0.
    if (!value_->is_number()) Fail("must be a number");
    return value_->get<float>();
}

bool DataNode::Bool() const {
    if (!value_->is_boolean()) Fail("must be true or false");
    return value_->get<bool>();
}

std::string DataNode::Text() const {
    if (!value_->is_string()) Fail("must be a text");
    return value_->get<std::string>();
}

std::string DataNode::Text(std::string_view field, std::string_view absent) const {
    return Has(field) ? (*this)[field].Text() : std::string(absent);
}

Vec3 DataNode::Vector() const {
    const std::vector<DataNode> items = Items();
    if (items.size() != 3) Fail("must be a list of three numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

std::vector<Vec3> DataNode::Vectors() const {
    std::vector<Vec3> vectors;
    for (const DataNode& item : Items()) vectors.push_back(item.Vector());
    return vectors;
}

void DataNode::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{} {}", place_, reason));
}

}  // namespace hm
