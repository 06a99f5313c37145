/*
 * Builds the gallery scene, draws one frame of it into a recording draw context, then checks the
 * text that came out and which controls can be located or typed into by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestKit.h"
#include "engine/ui/Gallery.h"

namespace engine::ui {
namespace {

using testing::FakeDrawContext;

TEST(GalleryTest, ShowsEveryKindOfElement) {
    Scene scene;
    UiSystem ui(scene);
    ui.SetScreen({1920, 1080});
    BuildGallery(scene);
    scene.Step(1.0 / 30);
    FakeDrawContext dc;
    dc.size = {1920, 1080};
    ui.Draw(dc);

    const std::string text = dc.AllText();
    // AllText closes a drawn line with a bar, so "Mission 1|" cannot be met by "Mission 10".
    for (const char* s :
         {"Perforación", "Velocità", "Sí, señor", "New game", "Mission 1|", "low"}) {
        EXPECT_NE(text.find(s), std::string::npos) << s;
    }
    EXPECT_EQ(text.find("secret"), std::string::npos) << "the password field shows stars only";
    EXPECT_NE(text.find("******|"), std::string::npos);
    EXPECT_EQ(text.find("Mission 30"), std::string::npos) << "rows below the view are clipped away";
    EXPECT_FALSE(dc.Of("polygon").empty()) << "the dial";

    std::string why;
    EXPECT_TRUE(ui.LocateControl("NewGameClick", why)) << why;
    EXPECT_FALSE(ui.LocateControl("LoadGameClick", why));
    EXPECT_TRUE(ui.LocateControl("Mission1", why)) << why;
    // The failed lookup leaves its reason in why, which the next check reads, so no other lookup
    // may come between the two.
    EXPECT_FALSE(ui.LocateControl("Mission30", why)) << "scrolled out of the view";
    EXPECT_NE(why.find("hidden"), std::string::npos) << why;
    EXPECT_TRUE(ui.TypeText("UserNameField", "minero", why)) << why;
}

}  // namespace
}  // namespace engine::ui
