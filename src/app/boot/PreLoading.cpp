/*
 * Drives the loading bar and the loads behind it. StartLoadAB chains the common bundle, the sound,
 * and then the backgrounds with the scene-change bundle; StartLoadScene chains the skin and the
 * main scene. Progress is a target built from shares: StartProcess sets the first, and the data
 * and scene callbacks add theirs. Update chases that target and shows the scene at 100, so
 * StartProcess has to run before either share is added.
 */
#include "app/boot/PreLoading.h"

#include "app/AssetNames.h"
#include "app/LocalTimeManager.h"
#include "app/assets/ABLoader.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/images/Files.h"
#include "app/scenes/SceneABLoader.h"
#include "app/sound/SoundManager.h"
#include "engine/Application.h"
#include "engine/outside/Preferences.h"
#include "player/OldLocalData.h"
#include "round/skins/BingoSkinManager.h"
#include "round/skins/GameBGAssetsManager.h"
#include "services/SDKManager.h"
#include "services/events/TalvyEventCall.h"

namespace game {

using namespace engine;

namespace {
// The three shares must add up to PROGRESS_MAX: 40 + 45 + 15 = 100. With a smaller sum Update
// would stop short and the scene would never be shown.
constexpr int PROGRESS_Start = 40;
constexpr int PROGRESS_Data = 45;
constexpr int PROGRESS_Scene = 15;
constexpr int PROGRESS_MAX = 100;

// daysLater is an index into the list from GetNextSevenDay: day two uses 1 and day seven uses 6.
struct ReturnDay {
    const char* key;
    int daysLater;
    const char* event;
};

constexpr ReturnDay kReturnDays[] = {{OldLocalData::kDayTwoKey, 1, TalvyEventType::APP_OPEN_DAY_TWO},
                                     {OldLocalData::kDayThreeKey, 2, TalvyEventType::APP_OPEN_DAY_THREE},
                                     {OldLocalData::kDaySevenKey, 6, TalvyEventType::APP_OPEN_DAY_SEVEN}};

// Serves as the failure callback of the main scene's load. Start-up can't go on without that
// scene, so the one button quits.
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
    // Stands still at the target until another share arrives: with the scene loaded but the data
    // outstanding, the bar waits at 40 + 15 = 55.
    if (nowProgress_ >= targetProgress_) return;
    ++nowProgress_;
    progressShow_->SetText(std::to_string(nowProgress_) + '%');
    bar_->SetFillAmount(float(nowProgress_) / PROGRESS_MAX);
    if (nowProgress_ < PROGRESS_MAX) return;
    // Cleared before the scene is shown, so that later frames return at the top instead of showing
    // it again.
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

void PreLoading::HideBar() const {
    GetNode().Require("Bar").Hide();
}

void PreLoading::StartProcess() {
    GetNode().Require("Bar").Show();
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

void PreLoading::WritePNG(const std::string& path, const TexturePtr& texture) {
    // With an error code, exists reports a failed look-up as false instead of throwing, and the
    // write is then tried. A null texture writes nothing.
    if (std::error_code error; texture && !std::filesystem::exists(path, error)) WriteFile(path, texture->EncodePng());
}

void PreLoading::SetCreateTime() {
    Preferences& stored = Preferences::Get();
    const bool isNew = !OldLocalData::HasPlayer();
    if (isNew)
        stored.SetString(OldLocalData::kCreateTimeKey, std::to_string(LocalTimeManager::NowTimeStamp_MillSeconds()));
    // Sent for known players too, from the stored value. The dates and the new-user event below
    // are for a first run only.
    TalvyEventCall::Instance().SetUserTimes(stored.GetString(OldLocalData::kCreateTimeKey));
    if (!isNew) return;

    const auto days = LocalTimeManager::GetNextSevenDay();
    // Stores the dates as text under the day keys, in the form that LoginLogCheck compares with
    // today's.
    for (const ReturnDay& day : kReturnDays) stored.SetString(day.key, days[day.daysLater]);
    SDKManager::LogEvent(TalvyEventType::APP_NEW_USER);
}

void PreLoading::LoginLogCheck() {
    Preferences& stored = Preferences::Get();
    // The projection turns each entry into its stored date, so the search finds the entry that
    // falls today, or the end when none does.
    const ReturnDay* day = std::ranges::find(kReturnDays, LocalTimeManager::TodayString(),
                                             [&](const ReturnDay& each) { return stored.GetString(each.key); });
    // The flag is kept for each day key, so a second start on the same day reports nothing.
    if (day == std::end(kReturnDays) || stored.GetInt(OldLocalData::LoggedKey(day->key)) != 0) return;
    stored.SetInt(OldLocalData::LoggedKey(day->key), 1);
    SDKManager::LogEvent(day->event);
}

} // namespace game
