/*
 * Joins the scene loader and the curtain: the loader is asked first, and only an accepted switch
 * closes the curtain. The loader's outcome, good or bad, opens it again.
 */
#include "app/scenes/ABSceneManager.h"

#include "app/GameZone.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/scenes/SceneABLoader.h"
#include "app/scenes/SceneChangeUICtrl.h"
#include "player/UserInfo.h"
#include "services/adverts/VideoAdAvailabilityUIManager.h"

namespace game {

namespace {

// Handed to the curtain, which runs it once closed, just before the new scene may activate.
void LeaveScene() {
    GameZone::Instance().SetFreeScene();
    UserInfo::Instance().RemoveListerners();
    VideoAdAvailabilityUIManager::Instance().RemoveListerners();
}

void OpenCurtain() {
    SceneChangeUICtrl::Instance().ShowCompleted();
}

void StayInScene() {
    OpenCurtain();
    TipCmnUICtrl::Instance().Show("This part of the game could not be loaded.");
}

} // namespace

void ABSceneManager::GoToScene(SceneConfigs::SceneType sceneType) {
    if (SceneABLoader::Instance().StartSceneChange(sceneType, {.shown = OpenCurtain, .failed = StayInScene}))
        SceneChangeUICtrl::Instance().Init(LeaveScene);
}

} // namespace game
