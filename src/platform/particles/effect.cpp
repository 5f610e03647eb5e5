/*
 * Loads particle effects from JSON documents and checks them while reading, so that mistakes are
 * reported at the node that holds them. EffectLibrary first gathers the entries of all documents,
 * then follows each entry's "like" chain into a lineage, and ReadEffect melts that lineage into
 * one finished Effect. ReadEmitter does the same work for a single emitter with the help of the
 * small readers above it. After construction, effects are only looked up by id.
 */
#include "platform/particles/effect.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/content/asset_files.h"
#include "platform/content/data_node.h"

namespace hm {
namespace {

using Palette = std::map<std::string, std::string>;

// ReadChoice returns a place in these lists, which is cast straight to the matching enum. The
// order here must therefore follow the enumerators, and the first word is the default.
constexpr std::array<std::string_view, kParticleSpriteCount> kSprites = {
    "glow", "spark", "smoke", "ring", "debris", "star", "flame", "shard", "disc", "plus", "bolt", "crescent"};
constexpr std::array<std::string_view, 3> kShapes = {"sphere", "disc", "ring"};
constexpr std::array<std::string_view, 4> kFacings = {"camera", "ground", "upright", "motion"};
constexpr std::array<std::string_view, 2> kBlends = {"add", "alpha"};
constexpr auto kEffectFields =
    std::to_array<std::string_view>({"like", "duration", "looping", "scale", "palette", "emitters"});
constexpr auto kEmitterFields = std::to_array<std::string_view>(
    {"sprite", "facing", "blend",  "attached",  "burst",  "rate",  "delay",   "life",
     "shape",  "radius", "offset", "direction", "spread", "speed", "outward", "gravity",
     "drag",   "swirl",  "size",   "stretch",   "angle",  "spin",  "growth",  "colors"});

void RejectUnknownFields(const DataNode& node, const auto& known) {
    for (const auto& [name, value] : node.Fields()) {
        if (std::ranges::find(known, name) == known.end()) value.Fail("is not a known field");
    }
}

/// The place of the field's word among `words`; the first when the field is absent.
int ReadChoice(const DataNode& node, std::string_view field, const auto& words) {
    // An absent field reads as the first word and is always found, so the failure below concerns
    // only a field that is present.
    const auto word = std::ranges::find(words, node.Text(field, words[0]));
    if (word == words.end()) node[field].Fail("is not one of the known words");
    return static_cast<int>(word - words.begin());
}

Emitter::Range ReadRange(const DataNode& node) {
    // A single number gives a range with equal ends: 2 becomes 2 to 2. In a list the ends may be
    // equal but not reversed.
    if (!node.IsList()) return {node.Float(), node.Float()};
    const std::vector<DataNode> ends = node.Items();
    if (ends.size() != 2 || ends[0].Float() > ends[1].Float()) node.Fail("must be a number or [low, high]");
    return {ends[0].Float(), ends[1].Float()};
}

Emitter::Range ReadRange(const DataNode& node, std::string_view field, Emitter::Range absent = {}) {
    return node.Has(field) ? ReadRange(node[field]) : absent;
}

/// Reads "#RRGGBB" or a palette name, either with an optional opacity after a space.
Color ReadColor(const DataNode& node, const Palette& palette) {
    const std::string text = node.Text();
    const size_t space = text.find(' ');
    std::string hex = text.substr(0, space);
    // The palette is consulted once, so its entries must be plain #RRGGBB, without an opacity or
    // another name. With "ember" as "#FF8000", the text "ember 0.5" gives that colour at half
    // opacity.
    if (const auto named = palette.find(hex); named != palette.end()) hex = named->second;
    // Parsing has to use up every character, so "0.5x" is refused. The base is a pack because only
    // the integer form of from_chars takes a number there.
    const auto parse = [](std::string_view digits, auto& value, auto... base) {
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base...);
        return error == std::errc() && end == digits.end();
    };
    unsigned rgb = 0;
    float opacity = 1;
    const bool valid = hex.size() == 7 && hex[0] == '#' && parse(hex.substr(1), rgb, 16) &&
                       (space == std::string::npos || parse(text.substr(space + 1), opacity));
    if (!valid) node.Fail("must be #RRGGBB or a palette name, and may go on with a space and an opacity");
    return Rgb(rgb, opacity);
}

Emitter ReadEmitter(const DataNode& node, const Palette& palette) {
    RejectUnknownFields(node, kEmitterFields);
    Emitter emitter{
        .sprite = static_cast<ParticleSprite>(ReadChoice(node, "sprite", kSprites)),
        .facing = static_cast<Emitter::Facing>(ReadChoice(node, "facing", kFacings)),
        .additive = ReadChoice(node, "blend", kBlends) == 0,
        .attached = node.Bool("attached", false),
        .burst = node.Int("burst", 0),
        .rate = node.Float("rate", 0),
        .delay = node.Float("delay", 0),
        .life = ReadRange(node["life"]),
        .shape = static_cast<Emitter::Shape>(ReadChoice(node, "shape", kShapes)),
        .radius = node.Float("radius", 0),
        .offset = node.Vector("offset", {}),
        .direction = node.Vector("direction", kUp),
        .spread = node.Float("spread", 0),
        .speed = ReadRange(node, "speed"),
        .outward = ReadRange(node, "outward"),
        .gravity = node.Float("gravity", 0),
        .drag = node.Float("drag", 0),
        .swirl = node.Float("swirl", 0),
        .size = ReadRange(node["size"]),
        .stretch = node.Float("stretch", 1),
        .angle = ReadRange(node, "angle"),
        .spin = ReadRange(node, "spin"),
    };
    if (emitter.burst <= 0 && emitter.rate <= 0) node.Fail("needs a burst or a rate");
    // Checking the low end is enough, as ReadRange never lets it exceed the high one.
    if (emitter.life.low <= 0) node["life"].Fail("must be positive");
    // A zero vector has no direction and cannot be normalized.
    if (emitter.direction == Vec3(0)) node["direction"].Fail("must not be zero");
    emitter.direction = glm::normalize(emitter.direction);
    if (node.Has("growth")) {
        for (const DataNode& step : node["growth"].Items()) emitter.growth.push_back(step.Float());
    }
    // An absent or empty list becomes a constant 1, so growth always has at least one step.
    if (emitter.growth.empty()) emitter.growth = {1};
    for (const DataNode& color : node["colors"].Items()) emitter.colors.push_back(ReadColor(color, palette));
    if (emitter.colors.empty()) node["colors"].Fail("needs a colour");
    return emitter;
}

/// `lineage` is the effect's own entry, then that of the one it is like, and so on. The first to give a field holds.
Effect ReadEffect(const std::vector<DataNode>& lineage) {
    // Only the effect's own entry is checked, since each ancestor is checked when it is read as an
    // effect itself.
    RejectUnknownFields(lineage.front(), kEffectFields);
    // Falls back to the effect's own entry when nobody gives the field, so that the default
    // applies there. A field is taken whole: an effect with its own emitters inherits none.
    const auto giving = [&](std::string_view field) -> const DataNode& {
        const auto node = std::ranges::find_if(lineage, [&](const DataNode& each) { return each.Has(field); });
        return node == lineage.end() ? lineage.front() : *node;
    };
    Palette palette;
    for (const DataNode& node : lineage) {
        if (!node.Has("palette")) continue;
        // Palettes, unlike other fields, are merged. emplace keeps a name that is already there,
        // so the nearest entry wins, and an effect can recolour inherited emitters by giving only
        // a palette.
        for (const auto& [name, color] : node["palette"].Fields()) palette.emplace(name, color.Text());
    }
    Effect effect{.duration = giving("duration").Float("duration", 1),
                  .looping = giving("looping").Bool("looping", false),
                  .scale = giving("scale").Float("scale", 1)};
    if (effect.duration <= 0) giving("duration")["duration"].Fail("must be positive");
    for (const DataNode& node : giving("emitters")["emitters"].Items()) {
        const Emitter& emitter = effect.emitters.emplace_back(ReadEmitter(node, palette));
        // The largest sum of delay and longest life counts. Delays of 0 and 0.5 with lives of up
        // to 2 and 1 give 2, not 2.5.
        effect.afterglow = std::max(effect.afterglow, emitter.delay + emitter.life.high);
    }
    return effect;
}

std::vector<DataNode> LoadDocuments(const AssetFiles& assets) {
    std::vector<DataNode> documents;
    for (const std::string& path : assets.List("effects", ".json")) documents.push_back(DataNode::Load(assets, path));
    return documents;
}

}  // namespace

EffectLibrary::EffectLibrary(AssetFiles& assets) : EffectLibrary(LoadDocuments(assets)) {}

EffectLibrary::EffectLibrary(const std::vector<DataNode>& documents) {
    // All entries are collected before any is read, so "like" may name an effect from a later
    // document.
    std::map<std::string, DataNode> entries;
    for (const DataNode& document : documents) {
        for (const auto& [id, node] : document.Fields()) {
            if (!entries.emplace(id, node).second) node.Fail("is defined twice");
        }
    }
    for (const auto& [id, node] : entries) {
        std::vector<DataNode> lineage{node};
        while (lineage.back().Has("like")) {
            const DataNode like = lineage.back()["like"];
            const auto parent = entries.find(like.Text());
            if (parent == entries.end()) like.Fail("names no effect");
            // A chain without repeats cannot be longer than the number of entries. With two
            // effects that are like each other, the lineage grows to three and fails here.
            if (lineage.size() > entries.size()) like.Fail("leads in a circle");
            lineage.push_back(parent->second);
        }
        effects_.emplace(id, ReadEffect(lineage));
    }
}

const Effect* EffectLibrary::Find(std::string_view id) const {
    const auto effect = effects_.find(id);
    // The pointer leads into the library's own map and must not outlive it.
    return effect == effects_.end() ? nullptr : &effect->second;
}

std::vector<std::string> EffectLibrary::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, effect] : effects_) ids.push_back(id);
    return ids;
}

}  // namespace hm
