#pragma once
// A one-line text box the player types into. A click focuses it (the UI
// system does that and sends it the keyboard's text); the content type
// filters what is typed; a password field shows one '*' per character and
// never hands its text to its Text component, so the password is never drawn.

#include <string>
#include <string_view>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class InputField : public Selectable, public ILayoutController {
  public:
    enum class ContentType { Standard, IntegerNumber, EmailAddress, Password };

    ContentType contentType = ContentType::Standard;
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    /// Shows the text (or the stars of a password).
    ComponentRef<Text> textComponent;
    /// Shown while the text is empty.
    ComponentRef<Graphic> placeholder;

    /// Every change of the text, with the new text.
    UiEvent<const std::string&> onValueChanged;
    /// The edit ended: focus lost or Submit.
    UiEvent<const std::string&> onEndEdit;
    /// Enter pressed while focused (after onEndEdit).
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    /// Replaces the text, filtered and cut to the limit like typed text.
    void setText(std::string_view text);

    bool isFocused() const { return focused_; }
    /// Focus and the end of an edit; the UI system calls these on clicks.
    void ActivateInputField();
    void DeactivateInputField();

    // The keyboard, while focused (the UI system forwards them).
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();

    /// Whether the content type lets this character (one UTF-8 sequence) in,
    /// after the text typed so far.
    bool Accepts(std::string_view ch, std::string_view before) const;

    /// The text the Text component shows (stars for a password).
    std::string DisplayText() const;

    void Awake() override { Refresh(); }
    /// Puts the display text on the Text component and shows or hides the placeholder.
    void SetLayout() override { Refresh(); }
    void OnDisable() override;

    /// The caret at the end of the text while focused; drawn after the field's children.
    void DrawCaret(DrawContext& dc, const UiDrawState& state);

  private:
    // Appends what the filter and the limit let through; true if anything changed.
    bool Append(std::string_view utf8);
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
