#pragma once
// Where typed text goes: the focused input field of the UI. The window
// backend sends what the keyboard types (UTF-8, as the layout composes it),
// Backspace and Return.

#include <string_view>

namespace engine {

class TextSink {
  public:
    virtual ~TextSink() = default;
    virtual void InsertText(std::string_view utf8) = 0;
    virtual void Backspace() = 0;
    virtual void Submit() = 0;
};

}  // namespace engine
