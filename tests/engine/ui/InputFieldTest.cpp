/*
 * Drives text fields as a player would: a click gives a field the focus, typed text goes through
 * the UI system to that field, and a click elsewhere or a submit ends the edit. The tests then
 * compare the stored text, the drawn text and the events fired. The fixture logs finished edits in
 * one list shared by the fields of a test, so their order can be checked as well as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/InputField.h"

namespace engine::ui {
namespace {

using testing::FakeDrawContext;
using testing::UiFixture;

class InputFieldTest : public ::testing::Test, public UiFixture {
  protected:
    // Creates a field with the hint "type here" and records its ended edits as "name=text". The
    // listener copies the name, because the argument may be gone by the time an edit ends.
    InputField& Make(const std::string& name, Rect r,
                     InputField::ContentType type = InputField::ContentType::Standard) {
        InputField& f = CreateInputField(canvas->transform(), name, "type here", {0, 0}, type);
        UiFixture::Place(*RectOf(f.gameObject()), r);
        f.onEndEdit.AddListener(
            [this, name](const std::string& s) { ended.push_back(name + "=" + s); });
        return f;
    }
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, APasswordIsNeverDrawn) {
    InputField& pass = Make("Password", {100, 100, 300, 40}, InputField::ContentType::Password);
    // The click has to come first: InsertText reaches just the field that has the focus.
    Click({150, 120});
    ui.InsertText("señor");
    ui.InsertText("42");
    EXPECT_EQ(pass.text(), "señor42");
    FakeDrawContext dc;
    ui.Draw(dc);
    EXPECT_EQ(dc.AllText(), "*******|") << "one star per character, ñ included";
    // The label itself holds stars too, so the password is not to be found in the component that
    // draws it.
    EXPECT_EQ(pass.textComponent->text, "*******");
    EXPECT_FALSE(dc.Of("fill").empty()) << "the caret of the focused field";

    std::string why;
    // TypeText finds the field by name and replaces its content. Both passwords have seven
    // characters, so seven stars show the replacement; appended, they would make fourteen.
    ASSERT_TRUE(ui.TypeText("Password", "hunter2", why)) << why;
    // The context keeps adding to its calls, so they are emptied before the second draw.
    dc.calls.clear();
    ui.Draw(dc);
    EXPECT_EQ(dc.AllText().find("hunter"), std::string::npos);
    EXPECT_EQ(dc.AllText(), "*******|");
}

TEST_F(InputFieldTest, FiltersAndLimitsWhatIsTyped) {
    InputField& field = Make("Field", {100, 100, 300, 40});
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "Sí, señor", "Sí, señor"},
        {InputField::ContentType::Standard, 4, "Velocità", "Velo"},
        {InputField::ContentType::Standard, 8, "Velocità!",
         "Velocità"},  // the limit counts characters
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::EmailAddress, 0, "mi nero@mine.io ñ", "minero@mine.io"},
        {InputField::ContentType::Standard, 0, "tab\there\n", "tabhere"},
    };
    // The type and the limit are set before the text, since setText filters by the rules in force.
    // One field serves for the whole table, as a new text replaces the old. In "-12a3-4" the
    // leading minus stays, while the letter and the later minus go.
    for (const Case& c : cases) {
        field.contentType = c.type;
        field.characterLimit = c.limit;
        field.setText(c.typed);
        EXPECT_EQ(field.text(), c.kept) << c.typed;
    }
}

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldOnly) {
    InputField& user = Make("User", {100, 100, 300, 40});
    InputField& mail = Make("Mail", {100, 200, 300, 40});
    ui.InsertText("lost");  // nothing focused yet
    Click({150, 120});
    ui.InsertText("Perforación");
    ui.Backspace();
    ui.Backspace();  // takes the whole ó, never half of it
    EXPECT_EQ(user.text(), "Perforaci");
    EXPECT_TRUE(user.isFocused());

    Click({150, 220});  // focus moves: the first edit ends
    ui.InsertText("a@b.c");
    Click({900, 600});  // a click on nothing ends the second
    ui.InsertText("x");
    EXPECT_EQ(mail.text(), "a@b.c");
    // The "x" typed after the last click appears nowhere, and an edit is reported once, when its
    // field loses the focus.
    EXPECT_EQ(ended, (std::vector<std::string>{"User=Perforaci", "Mail=a@b.c"}));
    EXPECT_EQ(ui.focusedField(), nullptr);

    // A field that is not interactable takes no focus.
    user.interactable = false;
    Click({150, 120});
    ui.InsertText("y");
    EXPECT_EQ(user.text(), "Perforaci");
}

TEST_F(InputFieldTest, SubmitEndsTheEditAndThePlaceholderShowsWhenEmpty) {
    InputField& f = Make("Name", {100, 100, 300, 40});
    std::vector<std::string> submitted;
    f.onSubmit.AddListener([&](const std::string& s) { submitted.push_back(s); });
    // The hint is hidden through the alpha of its tint and not by switching its object off, so the
    // same pointer serves before and after typing.
    Graphic* hint = f.placeholder.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tint().a, 1);
    Click({150, 120});
    ui.InsertText("Ana");
    EXPECT_EQ(hint->tint().a, 0);
    // A submit fires both events, onSubmit and onEndEdit, and then leaves the field without focus.
    ui.Submit();
    EXPECT_EQ(submitted, (std::vector<std::string>{"Ana"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Name=Ana"}));
    EXPECT_FALSE(f.isFocused());
}

}  // namespace
}  // namespace engine::ui
