#include "app/boot/Launcher.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/assets/ResourcesUtils.h"
#include "app/boot/MobileAdaptation.h"
#include "app/boot/PreLoading.h"
#include "app/dialogs/TipPanels.h"
#include "app/images/CaptureManager.h"
#include "app/sound/PhoneVibrationsManager.h"
#include "app/sound/SoundManager.h"
#include "engine/Application.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RawImage.h"

#include <sstream>

namespace game {

using namespace engine;

namespace {

constexpr int COUNT_DATA = 3;
constexpr int kFramesBetweenLoads = 3;
constexpr float kPhoneRatio = 1.7f;

std::string RandomName() {
    std::istringstream list(ResourcesUtils::GetInstance().Load("UserInfo"));
    std::vector<std::string> names;
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names.empty() ? "" : names[Random::Get().Range(0, int(names.size()))];
}

TexturePtr RandomAvatar(const Node& pictures) {
    return pictures.Child(Random::Get().Range(0, pictures.ChildCount())).Get<RawImage>()->GetTexture();
}

} // namespace

void Launcher::Start() {
    canvas_ = Scenes::Get().Require("/Canvas");
    AdaptScreen();

    BindTipPanels(canvas_.Require("Tip"));
    // PENDING(TalvyGameConfig): UITipCmnCall = [](msg, call) { TipCmnUICtrl::Instance().Show(msg, call); };

    Device::Get().SetDisplayMode({.portrait = true, .neverSleep = true, .framesPerSecond = 60});
    Input::Get().SetMultiTouch(false);
    SoundManager::GetInstance().Register(GetNode());

    // PENDING(SDKManager): SDKManager::Instance().Start();
    Application::Get().pauseChanged.Add(this, &Launcher::OnApplicationPause);

    preLoading_ = canvas_.Require<PreLoading>("PreLoading");
    preLoading_->StartLoadAB();
    PhoneVibrationsManager::GetInstance().Start();

    // PENDING(TalvyGameLogin): in place of the next line: Login, then DataManager Init, then CheckNewUser
    CheckNewUser();
}

void Launcher::AdaptScreen() {
    const Vec2 screen = Screen::Get().Size();
    GameZone::Instance().isTablet = std::max(screen.x, screen.y) / std::min(screen.x, screen.y) < kPhoneRatio;
    MobileAdaptation::Instance().Adaptation(canvas_.Get<Canvas>());
}

void Launcher::CheckNewUser() {
    // PENDING(DataManager): ShowProfileEditor() while NoviceGuide is set, else GetBaseData()
    ShowProfileEditor();
}

void Launcher::ShowProfileEditor() {
    CaptureManager::Instance().Init(Scenes::Get().Require("/CaptureCanvas"));
    const Node pop = canvas_.Require("Pop");
    [[maybe_unused]] const TexturePtr picture = RandomAvatar(pop.Require("DefultAvator"));
    [[maybe_unused]] const std::string name = RandomName();
    // PENDING(ProfileEditorUICtrl): in place of the next line: Init, Show(true), SetAvatorAndName(picture, name,
    // GetBaseData); Init AccountSign, AccountForgot
    GetBaseData();
}

void Launcher::GetBaseData() {
    nowData_ = 0;
    preLoading_->StartProcess();
    preLoading_->StartLoadScene();
    FrameScheduler::Instance().DelayFrameLoop(COUNT_DATA, kFramesBetweenLoads, [this](int step) {
        const Action answered = Guard([this] { DataItemCompleted(); });
        // PENDING(TalvyGameLogin): TalvyGameLogin::GetInstance().BaseData(true, answered);
        if (step == 0) answered();
        // PENDING(GameRecordDataManager): GameRecordDataManager::Instance().Init(answered);
        if (step == 1) answered();
        // PENDING(CashRecordManager): CashRecordManager::Instance().Init(answered);
        if (step == 2) answered();
    });
}

void Launcher::DataItemCompleted() {
    if (++nowData_ == COUNT_DATA) SetDataCompleted();
}

void Launcher::SetDataCompleted() {
    preLoading_->SetDataCompleted();
}

void Launcher::OnApplicationPause([[maybe_unused]] bool paused) {
    // PENDING(SDKManager): forward the pause flag
}

} // namespace game
