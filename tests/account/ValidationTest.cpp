/*
 * Checks the messages of the validation form on a small scene built by hand, with one text line
 * and six input fields. A test fills fields, calls a click handler directly and reads the message
 * at once; no frame is stepped. The handlers act only while the connectivity flag is set, so the
 * fixture sets it and one test clears it.
 */
#include <gtest/gtest.h>

#include "account/CheckInter.h"
#include "account/Validation.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/ScopedCurrent.h"
#include "engine/ui/DefaultControls.h"

namespace {

class ValidationTest : public ::testing::Test {
  protected:
    // The texts are installed as current before they are loaded, and the expected messages in the
    // tests are those loaded texts.
    ValidationTest() : installedTexts_(texts_) {
        std::string error;
        EXPECT_TRUE(
            texts_.LoadDirectory(std::filesystem::path(MOLTRAX_ASSET_DIR) / "i18n", &error));
        engine::ui::Canvas& canvas = engine::ui::CreateCanvas(scene_, "Canvas", {1280, 720});
        engine::Transform& root = canvas.transform();
        check_ = &scene_.CreateObject("CheckInter").AddComponent<CheckInter>();
        v_ = &scene_.CreateObject("Validation").AddComponent<Validation>();
        v_->validation_txt = &engine::ui::CreateText(root, "validation_txt", "", 20, {400, 40});
        for (auto* field :
             {&v_->signup_usenameField, &v_->signup_passField, &v_->signup_emailField,
              &v_->signin_usenameField, &v_->signin_passField, &v_->forgot_emailField})
            *field = &engine::ui::CreateInputField(root, "field", "", {200, 40});
        // Set by hand, since with the flag down the click handlers return without a message and
        // the tests below would read an empty line.
        check_->internetAvailabelStatus = true;
    }
    std::string Message() { return v_->validation_txt->text; }
    void Fill(Validation::FieldRef& field, const char* text) { field->setText(text); }

    engine::Localization texts_;
    engine::ScopedCurrent<engine::Localization> installedTexts_;
    engine::Scene scene_{1};
    CheckInter* check_ = nullptr;
    Validation* v_ = nullptr;
};

TEST_F(ValidationTest, EachCheckNamesTheFirstEmptyFieldOrABadAddress) {
    const struct {
        const char *user, *password, *email, *message;
    } signUp[] = {
        {"", "", "", "Please enter username"},
        {"ada", "", "", "Please enter your password"},
        {"ada", "pw", "", "Please enter an email"},
        {"ada", "pw", "ada@example", "please enter valid email address"},
        {"ada", "pw", "Ada@Example.ORG", ""},
    };
    for (const auto& c : signUp) {
        // Clears the previous row's message. Without it the last row, which expects no message,
        // would still find the one about the invalid address.
        v_->ResetValidation();
        Fill(v_->signup_usenameField, c.user);
        Fill(v_->signup_passField, c.password);
        Fill(v_->signup_emailField, c.email);
        v_->RegisterClick();
        EXPECT_EQ(Message(), c.message) << c.user << "/" << c.password << "/" << c.email;
    }

    v_->ResetValidation();
    v_->SignInClick();
    EXPECT_EQ(Message(), "Please enter username");
    Fill(v_->signin_usenameField, "ada");
    v_->SignInClick();
    EXPECT_EQ(Message(), "Please enter password");

    // The sign-in message is still showing, and the new one replaces it without a reset.
    v_->ForgotSendClick();
    EXPECT_EQ(Message(), "Please enter email");
    Fill(v_->forgot_emailField, "ada@@example.org");
    v_->ForgotSendClick();
    EXPECT_EQ(Message(), "please enter valid email address");
}

TEST_F(ValidationTest, OfflineNothingHappens) {
    check_->internetAvailabelStatus = false;
    v_->RegisterClick();
    v_->SignInClick();
    v_->ForgotSendClick();
    EXPECT_EQ(Message(), "");
    Fill(v_->signup_usenameField, "ada");
    // Unlike the click handlers, the reset works offline and empties the field.
    v_->ResetSignUp();
    EXPECT_EQ(v_->signup_usenameField->text(), "");
}

}  // namespace
