#pragma once

// The widgets' names, for headers that only point at them.

namespace hm::ui {
class Box;
class Button;
class Canvas;
class Image;
class Label;
class LivePicture;
class ScrollView;
class Slider;
class TextInput;
class Toggle;
class Widget;
}  // namespace hm::ui

namespace hm::kit {
enum class Readiness;
struct ButtonWidget;
struct CooldownWidget;
struct DialogWidget;
struct SelectionFrame;
struct SlotWidget;
struct TabWidget;
struct WindowWidget;
}  // namespace hm::kit
