/*
 * Undoes what a pickup in CoinCollect switched off, so the same coins serve the next run.
 */
#include "powers/CoinsActive.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Triggers.h"

void CoinsActive::ActiveAgain() {
    for (engine::ObjectId id : coinObj) {
        engine::GameObject* coin = scene().Find(id);
        // An id whose object is gone is skipped.
        if (!coin) continue;
        coin->SetActive(true);
        if (auto* zone = coin->GetComponent<engine::TriggerZone>()) zone->setEnabled(true);
    }
}
