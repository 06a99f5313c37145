/*
 * Keeps the typed text and its focus, and passes the text on to the components that show it. Typed
 * and set text both go through Append, which filters and limits it character by character; a
 * change is then shown by Refresh before the listeners of onValueChanged hear of it. Typing and
 * deleting need the focus and an interactable field, whereas setText works without either.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

bool InputField::Accepts(std::string_view ch, std::string_view before) const {
    if (ch.empty()) return false;
    const auto c = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1 && (c < 0x20 || c == 0x7F)) return false;  // control characters
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            // A minus sign passes only as the first character, so typing "5-3" leaves "53".
            return (c >= '0' && c <= '9') || (c == '-' && before.empty());
        case ContentType::EmailAddress:
            // The size test keeps multi-byte characters out. A zero byte, which strchr would match
            // as the list's end, was already turned away as a control character.
            return ch.size() == 1 && c != ' ' &&
                   (std::isalnum(c) || std::strchr("!#$%&'*+-/=?^_`{|}~.@", c) != nullptr);
    }
    return false;
}

bool InputField::Append(std::string_view utf8) {
    bool changed = false;
    std::size_t count = utf8::Count(text_);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t next = utf8::Next(utf8, i);
        const std::string_view ch = utf8.substr(i, next - i);
        i = next;
        // The limit counts characters, not bytes, and includes the text already there; the rest of
        // the input is dropped.
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        // The filter sees the text as it grows, so a pasted "-5" passes as a minus on empty text
        // and then a digit.
        if (!Accepts(ch, text_)) continue;
        text_ += ch;
        ++count;
        changed = true;
    }
    return changed;
}

void InputField::setText(std::string_view text) {
    // The old text is kept because the new one is built from empty; setting what is already there
    // tells no listener.
    const std::string old = text_;
    text_.clear();
    Append(text);
    Refresh();
    if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    if (!Append(utf8)) return;
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    utf8::PopBack(text_);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Submit() {
    if (!focused_) return;
    // Ending the edit first brings onEndEdit before onSubmit, and the field is out of focus when
    // either is heard.
    DeactivateInputField();
    onSubmit.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at once and
    // onEndEdit is not repeated.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A field disabled in mid-edit gives up the focus and still reports the end of the edit.
    DeactivateInputField();
}

std::string InputField::DisplayText() const {
    if (contentType == ContentType::Password) return std::string(utf8::Count(text_), '*');
    return text_;
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        t->richText = false;  // what the player types is shown as typed
        t->text = DisplayText();
    }
    // The placeholder is hidden by a tint of zero alpha; its object stays active and its own
    // colour is untouched.
    if (Graphic* p = placeholder.get()) p->setTint({1, 1, 1, text_.empty() ? 1.f : 0.f});
}

void InputField::DrawCaret(DrawContext& dc, const UiDrawState& state) {
    if (!focused_) return;
    Text* t = textComponent.get();
    RectTransform* rt = t ? t->rectTransform() : nullptr;
    if (!rt) return;
    UiDrawState textState = state;
    // The caret is placed in the text component's space, not the field's, but keeps the opacity
    // passed in.
    textState.toCanvas = rt->LocalToCanvas();
    const Text::Layout layout = t->LayOut(dc, textState);
    if (layout.lines.empty()) return;
    const Vec2 at = layout.origins.back();
    Color c = t->DrawColor(textState);
    // One pixel past the end of the last line; a text 24 pixels high gets a caret 2 wide, and
    // small text at least 1.
    dc.FillRect({at.x + layout.lines.back().width + 1, at.y, std::max(1.f, layout.pixelSize / 12.f),
                 layout.lineHeight},
                c);
}

}  // namespace engine::ui
