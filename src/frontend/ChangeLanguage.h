#pragma once
// The three language buttons of the menu. A switch is covered by a loading
// pop-up for 2 seconds, also when the language does not change. The chosen
// language is kept with the settings: the next launch starts in it.

#include <string>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class ChangeLanguage : public engine::Component {
  public:
    /// The pop-up shown while the texts change language.
    engine::ObjectId loadingObj;

    void SetEnglish();
    void SetItali();
    void SetSpanish();

    /// Shows the pop-up, makes `name` ("English", "Italian", "Spanish", a
    /// region allowed) the current language if the texts know it, and hides
    /// the pop-up 2 seconds later either way.
    void ApplyLanguage(const std::string& name);

    void LoadingPopUpActive();
    void LoadingDeactive();
};
