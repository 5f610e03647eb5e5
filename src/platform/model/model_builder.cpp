/*
 * Builds a model by walking the tree of its script lines and adding triangles, bones and sockets
 * to one Model. A Context passes down the tree by value and says where a line stands, which bone
 * it follows and how it is mirrored, while the model and the list of joints are shared by the
 * whole walk. AddModel gathers the settings of a definition and its lineage, then AddLines carries
 * out each line once per copy and descends into its children. A part leads back into AddModel with
 * its own slots. Lines run in script order, so `on` finds only bones that were made before it.
 */
#include "platform/model/model_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/model/copies.h"
#include "platform/model/paint.h"
#include "platform/model/shape_reader.h"

namespace hm::modelling {
namespace {

constexpr int kMaxPartDepth = 16;
constexpr std::string_view kNothing = "none";
// Draw fails on an option that is neither here nor a copy option. The list is common to all
// shapes, so it does not tell whether a given shape uses the option.
constexpr std::string_view kShapeOptions[] = {"bevel", "taper", "skew", "sides",  "rings", "sweep",
                                              "depth", "sym",   "glow", "jitter", "rough"};

/// What a line takes over from the lines that enclose it.
struct Context {
    glm::mat4 frame{1.0f};
    int bone = 0;
    bool mirrored = false;  ///< Names ending in _r mean _l, and the other way round.
    bool still = false;     ///< Bones only give frames; nothing will move.
    float brightness = 1.0f;
    std::uint32_t seed = 0;
    int partDepth = 0;

    // Placement and brightness build on the enclosing values, but the seed is the copy's own. Two
    // mirrorings cancel out, so a mirrored copy inside a mirrored part has its original names
    // again.
    Context With(const Copy& copy) const {
        return {frame * copy.placement,
                bone,
                mirrored != copy.mirrored,
                still,
                brightness * copy.brightness,
                copy.seed,
                partDepth};
    }
};

std::string SidedName(std::string_view name, bool mirrored) {
    std::string sided(name);
    if (mirrored && (name.ends_with("_r") || name.ends_with("_l"))) sided.back() = name.back() == 'r' ? 'l' : 'r';
    return sided;
}

/// Fails at the first word from `firstFlag` on, or option, that a line without a shape cannot have.
void CheckPlain(const ScriptLine& line, std::size_t firstFlag) {
    for (std::size_t i = firstFlag; i < line.words.size(); ++i) {
        const bool known = line.words[i] == "mirror" || (line.words[i] == "still" && line.keyword == "part");
        if (!known) line.Fail(line.words[i], "is not a flag");
    }
    // The options of a part are values for its slots and can have any name.
    if (line.keyword == "part") return;
    for (const ScriptOption& option : line.options) {
        if (!IsCopyOption(option.key)) line.Fail(option.key, "is not an option");
    }
}

/// Builds one model.
class ModelBuilder {
public:
    ModelBuilder(const ScriptIndex& definitions, const Palette& palette)
        : definitions_(definitions), palette_(palette) {}

    Model Build(const ScriptLine& definition) {
        model_.id = definition.words[0];
        // Bone 0 and joint 0 must exist before the first line runs: a new context refers to that
        // bone, and AddModel writes to that joint.
        model_.bones.push_back({"root"});
        joints_.push_back({"root"});
        AddModel(definitions_.Lineage(model_.id, definition), Slots(palette_), {});
        return std::move(model_);
    }

private:
    /// A place that `on` can return to: a bone, or what a still part has in its stead.
    struct Joint {
        std::string name;
        glm::mat4 frame{1.0f};
        int bone = 0;
    };

    void AddModel(const std::vector<const ScriptLine*>& lineage, const Slots& outer, Context context) {
        Slots slots(palette_);
        const ScriptLine* scale = nullptr;
        // Settings are gathered from the whole lineage before anything is drawn, so a `set` in one
        // definition also reaches the lines of the others. Of several `scale` lines the last one
        // counts; they are not multiplied.
        for (const ScriptLine* definition : lineage) {
            for (const ScriptLine& line : definition->children) {
                if (line.keyword == "scale") scale = &line;
                if (line.keyword == "animator" && context.partDepth == 0) {
                    model_.controllers.assign(line.words.begin(), line.words.end());
                }
                if (line.keyword != "set") continue;
                if (!line.words.empty()) line.Fail(line.words[0], "needs a value");
                for (const ScriptOption& slot : line.options) slots.Set(slot);
            }
        }
        // The values from outside come after the definitions' own, and the controllers are
        // resolved only once both are in.
        slots.SetAll(outer);
        if (context.partDepth == 0) {
            for (std::string& controller : model_.controllers) controller = std::string(slots.Resolve(controller));
        }
        if (scale)
            context.frame *= ToMatrix({.scale = Fields(*scale, slots).Read<3>("scale", scale->Word(0, "scale"))});
        // Lets `on` return to the root at the model's scale. The root bone itself keeps an
        // unscaled rest frame.
        if (context.partDepth == 0) joints_[0].frame = context.frame;
        for (const ScriptLine* definition : lineage) {
            // Gives each definition of the lineage its own seeds, although the line index starts
            // from 0 in each.
            context.seed = MixSeed(context.seed, 0);
            AddLines(definition->children, slots, context);
        }
    }

    void AddLines(const std::vector<ScriptLine>& lines, const Slots& slots, const Context& context) {
        std::uint32_t index = 0;
        for (const ScriptLine& line : lines) {
            // Settings were dealt with in AddModel. They are skipped before the index is counted,
            // so adding one does not change the noise of the lines after it.
            if (line.keyword == "set" || line.keyword == "scale" || line.keyword == "animator") continue;
            const Fields fields(line, slots);
            const std::vector<Copy> copies = ReadCopies(fields, MixSeed(context.seed, index++));
            const std::optional<Shape> shape = ReadShape(fields);
            for (const Copy& copy : copies) {
                // Each copy starts from a fresh context. Arrange may change it, and that is how
                // the children of a `bone` line come to follow the new bone while the lines beside
                // it do not.
                Context inner = line.keyword == "on" ? Revisit(line, context, copy) : context.With(copy);
                if (shape) {
                    Draw(fields, *shape, inner);
                } else {
                    Arrange(fields, inner);
                }
                AddLines(line.children, slots, inner);
            }
        }
    }

    /// Carries out a line that is not a shape.
    void Arrange(const Fields& fields, Context& context) {
        const ScriptLine& line = fields.line;
        if (line.keyword == "part") {
            AddPart(fields, context);
        } else if (line.keyword == "bone") {
            AddBone(line, context);
        } else if (line.keyword == "socket") {
            model_.sockets.push_back(
                {SidedName(line.Word(0, "name"), context.mirrored), context.bone, context.frame[3]});
        } else if (line.keyword != "group" && line.keyword != "on") {
            line.Fail(line.keyword, "is not a shape or a statement");
        }
        // The first word of these lines is a name, except for `group`, which has none and may
        // begin with a flag.
        CheckPlain(line, line.keyword == "group" ? 0 : 1);
    }

    void Draw(const Fields& fields, const Shape& shape, const Context& context) {
        const ScriptLine& line = fields.line;
        for (const ScriptOption& option : line.options) {
            if (!IsCopyOption(option.key) && std::ranges::count(kShapeOptions, option.key) == 0) {
                line.Fail(option.key, "is not an option");
            }
        }
        const std::string_view colour = fields.slots.Resolve(line.Word(0, "colour"));
        // Leaves out the shape alone; the line's children are still carried out.
        if (colour == kNothing) return;
        // In "red>blue" the arrow is at 3, so the bottom is "red" and the top "blue". Without an
        // arrow, both ends get the whole text.
        const std::size_t arrow = colour.find('>');
        const Paint paint{.bottom = fields.slots.Colour(line, colour.substr(0, arrow)) * context.brightness,
                          .top = fields.slots.Colour(line, arrow == colour.npos ? colour : colour.substr(arrow + 1)) *
                                 context.brightness,
                          .glow = fields.Number("glow", 0.0f),
                          .jitter = fields.Number("jitter", 0.0f),
                          .rough = fields.Number("rough", 0.0f),
                          .smooth = line.HasWord("smooth"),
                          .seed = context.seed};
        AddShape(model_.mesh, shape, context.frame, context.bone, paint);
    }

    void AddPart(const Fields& fields, Context context) {
        const ScriptLine& line = fields.line;
        const std::string_view id = fields.slots.Resolve(line.Word(0, "model"));
        if (id == kNothing) return;
        // A part that contains itself would never end. Parts may nest 16 deep, and the next level
        // fails.
        if (++context.partDepth > kMaxPartDepth) line.Fail(id, "is a part of itself");
        // Once set, this holds for all parts further down.
        context.still |= line.HasWord("still");
        Slots slots = fields.slots;
        for (const ScriptOption& option : line.options) {
            // Values are resolved with the slots of the enclosing model, not with the copy being
            // filled, so the order of the options does not matter.
            if (!IsCopyOption(option.key)) slots.Set({option.key, fields.slots.Resolve(option.value)});
        }
        AddModel(definitions_.Lineage(id, line), slots, context);
    }

    void AddBone(const ScriptLine& line, Context& context) {
        const std::string name = SidedName(line.Word(0, "name"), context.mirrored);
        // In a still part the joint gets its own frame but keeps the enclosing bone, so `on` works
        // without using up one of the model's bones.
        if (!context.still) {
            if (model_.bones.size() == kMaxBones) line.Fail(name, fmt::format("{} has too many bones", model_.id));
            model_.bones.push_back({name, context.bone, context.frame, glm::inverse(context.frame)});
            context.bone = static_cast<int>(model_.bones.size()) - 1;
        }
        joints_.push_back({name, context.frame, context.bone});
    }

    /// The context inside an `on` line: that of the newest bone of the name.
    Context Revisit(const ScriptLine& line, const Context& outer, const Copy& copy) const {
        Context context = outer.With(copy);
        const std::string name = SidedName(line.Word(0, "bone"), context.mirrored);
        // Names can repeat, for example when a part is used twice. The search runs backwards to
        // find the latest, whereas Model::FindBone returns the first.
        const auto joint =
            std::find_if(joints_.rbegin(), joints_.rend(), [&](auto& each) { return each.name == name; });
        if (joint == joints_.rend()) line.Fail(name, "is not a bone");
        // The bone of the other side already has a mirrored frame.
        const bool otherSide = name != line.words[0];
        // Keeps the content mirrored exactly once. For `on hand_r` with `mirror`, the twin finds
        // hand_l, whose frame is mirrored already, so MirrorX cancels the flip within the
        // placement. A bone without a side, such as "head", has a plain frame and needs MirrorX
        // when the enclosing lines are mirrored.
        const bool flip = otherSide ? copy.mirrored : outer.mirrored;
        context.frame = (flip ? joint->frame * MirrorX() : joint->frame) * copy.placement;
        context.bone = joint->bone;
        return context;
    }

    const ScriptIndex& definitions_;
    const Palette& palette_;
    Model model_;
    std::vector<Joint> joints_;
};

}  // namespace

Model BuildModel(const ScriptLine& definition, const ScriptIndex& definitions, const Palette& palette) {
    return ModelBuilder(definitions, palette).Build(definition);
}

}  // namespace hm::modelling
