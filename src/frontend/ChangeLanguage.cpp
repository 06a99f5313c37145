#include "frontend/ChangeLanguage.h"

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "persistence/PrefKeys.h"

void ChangeLanguage::SetEnglish() { ApplyLanguage("English"); }
void ChangeLanguage::SetItali() { ApplyLanguage("Italian"); }
void ChangeLanguage::SetSpanish() { ApplyLanguage("Spanish"); }

void ChangeLanguage::ApplyLanguage(const std::string& name) {
    LoadingPopUpActive();
    engine::Localization& texts = engine::localization();
    // Every text bound to a term follows the change by itself; the choice
    // is kept with the settings for the next launch.
    if (texts.IsLanguageKnown(name) && texts.SetLanguage(name))
        engine::prefs().SetString(PrefKeys::Language.key, texts.CurrentLanguage());
    Invoke("LoadingDeactive", 2.f, [this] { LoadingDeactive(); });
}

void ChangeLanguage::LoadingPopUpActive() {
    if (engine::GameObject* g = scene().Find(loadingObj)) g->SetActive(true);
}

void ChangeLanguage::LoadingDeactive() {
    if (engine::GameObject* g = scene().Find(loadingObj)) g->SetActive(false);
}
