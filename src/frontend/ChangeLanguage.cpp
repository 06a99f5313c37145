#include "frontend/ChangeLanguage.h"

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"

void ChangeLanguage::SetEnglish() { ApplyLanguage("English"); }
void ChangeLanguage::SetItali() { ApplyLanguage("Italian"); }
void ChangeLanguage::SetSpanish() { ApplyLanguage("Spanish"); }

void ChangeLanguage::ApplyLanguage(const std::string& name) {
    LoadingPopUpActive();
    engine::Localization& texts = engine::localization();
    // Every text bound to a term follows the change by itself.
    if (texts.IsLanguageKnown(name)) texts.SetLanguage(name);
    Invoke("LoadingDeactive", 2.f, [this] { LoadingDeactive(); });
}

void ChangeLanguage::LoadingPopUpActive() {
    if (engine::GameObject* g = scene().Find(loadingObj)) g->SetActive(true);
}

void ChangeLanguage::LoadingDeactive() {
    if (engine::GameObject* g = scene().Find(loadingObj)) g->SetActive(false);
}
