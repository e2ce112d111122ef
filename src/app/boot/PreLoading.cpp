#include "app/boot/PreLoading.h"

#include "app/AssetNames.h"
#include "app/assets/ABLoader.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/scenes/SceneABLoader.h"
#include "app/sound/SoundManager.h"
#include "engine/Application.h"
#include "round/skins/BingoSkinManager.h"
#include "round/skins/GameBGAssetsManager.h"

namespace game {

using namespace engine;

namespace {
constexpr int PROGRESS_Start = 40;
constexpr int PROGRESS_Data = 45;
constexpr int PROGRESS_Scene = 15;
constexpr int PROGRESS_MAX = 100;

void GiveUp() {
    TipCmnUICtrl::Instance().Show("The game's files are damaged.\nPlease install it again.",
                                  [] { Application::Get().Quit(); });
}
} // namespace

void PreLoading::Awake() {
    progressShow_ = GetNode().Require<Text>("Progress");
    bar_ = GetNode().Require<Image>("Bar/Fill");
}

void PreLoading::Update() {
    if (nowProgress_ >= targetProgress_) return;
    ++nowProgress_;
    progressShow_->SetText(std::to_string(nowProgress_) + '%');
    bar_->SetFillAmount(float(nowProgress_) / PROGRESS_MAX);
    if (nowProgress_ < PROGRESS_MAX) return;
    targetProgress_ = nowProgress_ = 0;
    GoGameScene();
}

void PreLoading::StartLoadAB() {
    ABLoader::Instance().LoadAB(AssetNames::AB_Common, Guard([this] { SoundLoad(); }));
}

void PreLoading::SoundLoad() {
    SoundManager::GetInstance().LoadAssetBundle(Guard([this] { GameScene(); }));
}

void PreLoading::GameScene() {
    GetNode().Require("Logo").Show();
    GameBGAssetsManager::Instance().Init();
    ABLoader::Instance().LoadAB(AssetNames::AB_SceneChange);
}

void PreLoading::StartProcess() {
    targetProgress_ = PROGRESS_Start;
    nowProgress_ = 0;
}

void PreLoading::StartLoadScene() {
    BingoSkinManager::Instance().Init(Guard([this] { LoadMainScene(); }));
}

void PreLoading::LoadMainScene() {
    SceneABLoader::Instance().StartSceneChange(SceneConfigs::SceneType::Game,
                                               {.loaded = Guard([this] { SceneLoadedCall(); }), .failed = GiveUp});
}

void PreLoading::SetDataCompleted() {
    targetProgress_ += PROGRESS_Data;
}

void PreLoading::SceneLoadedCall() {
    targetProgress_ += PROGRESS_Scene;
}

void PreLoading::GoGameScene() {
    SceneABLoader::Instance().Show();
}

} // namespace game
