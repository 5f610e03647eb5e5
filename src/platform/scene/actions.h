#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace hm {

/// What a control does: a handler's name and its arguments, as in `{"OpenTab", 2}`.
struct Action {
    Action() = default;
    Action(const char* name) : name(name) {}
    Action(std::string_view name) : name(name) {}
    Action(std::string name) : name(std::move(name)) {}
    template <class First, class... Rest>
    Action(std::string_view name, const First& first, const Rest&... rest)
        : name(name), args{ToText(first), ToText(rest)...} {}

    std::string name;
    std::vector<std::string> args;

    bool operator==(const Action&) const = default;

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else {
            return std::string(value);
        }
    }
};

/// A scene's named handlers. Controls and scenarios reach the game only through these.
class Actions {
public:
    /// The handler takes any of int, float, bool and std::string, by value.
    template <class Callable>
    void Register(std::string name, Callable handler) {
        Add(std::move(name), Adapt(std::move(handler), &Callable::operator()));
    }

    /// Registers a member function. The owner must last as long as the scene.
    template <class Owner, class Result, class... Args>
    void Register(std::string name, Owner* owner, Result (Owner::*method)(Args...)) {
        Register(std::move(name), [owner, method](std::decay_t<Args>... args) { (owner->*method)(args...); });
    }

    bool Has(std::string_view name) const { return handlers_.contains(name); }
    std::vector<std::string> Names() const;
    /// Logs an error and returns false when the name is unknown or the arguments do not fit.
    bool Invoke(const Action& action) const;

private:
    using Handler = std::function<bool(const std::vector<std::string>&)>;

    static bool Parse(const std::string& text, int& value);
    static bool Parse(const std::string& text, float& value);
    static bool Parse(const std::string& text, bool& value);
    static bool Parse(const std::string& text, std::string& value);

    template <class Callable, class Result, class... Args>
    static Handler Adapt(Callable handler, Result (Callable::*)(Args...) const) {
        return [handler = std::move(handler)](const std::vector<std::string>& texts) {
            if (texts.size() != sizeof...(Args)) return false;
            if constexpr (sizeof...(Args) == 0) {
                handler();
            } else {
                std::tuple<std::decay_t<Args>...> values;
                auto text = texts.begin();
                if (!std::apply([&](auto&... value) { return (Parse(*text++, value) && ...); }, values)) return false;
                std::apply(handler, values);
            }
            return true;
        };
    }

    void Add(std::string name, Handler handler);

    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace hm
