/*
 * Brings the game up in a fixed order: canvas and screen fit, dialogs, device and sound, services,
 * first bundles, then sign-in. From there callbacks carry it on: sign-in leads to the player's
 * data, and a new player passes the profile editor before the base data loads. The answers of
 * those loads are counted in nowData_, and the last one gives the loading screen its share for
 * data.
 */
#include "app/boot/Launcher.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/assets/ResourcesUtils.h"
#include "app/boot/MobileAdaptation.h"
#include "app/boot/PreLoading.h"
#include "app/dialogs/TipCmnUICtrl.h"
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
#include "lobby/account/AccountForgotUICtrl.h"
#include "lobby/account/AccountSignUICtrl.h"
#include "lobby/account/ProfileEditorUICtrl.h"
#include "player/CashRecordManager.h"
#include "player/DataManager.h"
#include "round/records/GameRecordDataManager.h"
#include "server/TalvyGameConfig.h"
#include "server/TalvyGameLogin.h"
#include "services/SDKManager.h"

#include <sstream>

namespace game {

using namespace engine;

namespace {

// Both the number of load steps and the number of answers awaited. Raising it without adding a
// load to GetBaseData would leave nowData_ short, and the bar would never fill.
constexpr int COUNT_DATA = 3;
constexpr int kFramesBetweenLoads = 3;
constexpr float kPhoneRatio = 1.7f;

// Splits the text at commas alone, so spaces or line breaks around a name stay part of it. An
// empty text gives no names, and the check then avoids indexing an empty list.
std::string RandomName() {
    std::istringstream list(ResourcesUtils::GetInstance().Load("UserInfo"));
    std::vector<std::string> names;
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names.empty() ? "" : names[Random::Get().Range(0, int(names.size()))];
}

// Each child must carry a RawImage, because the texture is read from whichever one is drawn.
TexturePtr RandomAvatar(const Node& pictures) {
    return pictures.Child(Random::Get().Range(0, pictures.ChildCount())).Get<RawImage>()->GetTexture();
}

} // namespace

void Launcher::Start() {
    canvas_ = Scenes::Get().Require("/Canvas");
    AdaptScreen();

    // Bound before the message callback is set and before sign-in starts, so that a message from
    // either finds its panel.
    BindTipPanels(canvas_.Require("Tip"));
    TalvyGameConfig::Instance().UITipCmnCall = [](const std::string& msg, Action call) {
        TipCmnUICtrl::Instance().Show(msg, std::move(call));
    };

    Device::Get().SetDisplayMode({.portrait = true, .neverSleep = true, .framesPerSecond = 60});
    Input::Get().SetMultiTouch(false);
    SoundManager::GetInstance().Register(GetNode());

    SDKManager::Instance().Start();
    Application::Get().pauseChanged.Add(this, &Launcher::OnApplicationPause);

    preLoading_ = canvas_.Require<PreLoading>("PreLoading");
    preLoading_->StartLoadAB();
    PhoneVibrationsManager::GetInstance().Start();

    TalvyGameLogin::Instance().Login(
        Guard([this] { DataManager::Instance().Init(Guard([this] { CheckNewUser(); })); }));
}

void Launcher::AdaptScreen() {
    const Vec2 screen = Screen::Get().Size();
    // Longer side over shorter, so orientation doesn't matter: 2048 by 1536 gives 1.33 and counts
    // as a tablet, 1920 by 1080 gives 1.78 and doesn't. It must be set before Adaptation, which
    // reads it.
    GameZone::Instance().isTablet = std::max(screen.x, screen.y) / std::min(screen.x, screen.y) < kPhoneRatio;
    MobileAdaptation::Instance().Adaptation(canvas_.Get<Canvas>());
}

void Launcher::CheckNewUser() {
    if (DataManager::Instance().NoviceGuide())
        ShowProfileEditor();
    else
        GetBaseData();
}

// Start-up rests here until the editor runs its callback, which enters GetBaseData and so brings
// the bar back.
void Launcher::ShowProfileEditor() {
    preLoading_->HideBar();
    CaptureManager::Instance().Init(Scenes::Get().Require("/CaptureCanvas"));
    const Node pop = canvas_.Require("Pop");
    const TexturePtr picture = RandomAvatar(pop.Require("DefultAvator"));
    ProfileEditorUICtrl& editor = ProfileEditorUICtrl::Instance();
    editor.Init(pop.Require("ProfileEditor"));
    editor.Show(true);
    editor.SetAvatorAndName(picture, RandomName(), Guard([this] { GetBaseData(); }));
    AccountSignUICtrl::Instance().Init(pop.Require("AccountSign"));
    AccountForgotUICtrl::Instance().Init(pop.Require("AccountForgot"));
}

void Launcher::GetBaseData() {
    nowData_ = 0;
    // Comes before the loads because it sets the progress target outright; a share added earlier
    // would be lost.
    preLoading_->StartProcess();
    preLoading_->StartLoadScene();
    FrameScheduler::Instance().DelayFrameLoop(COUNT_DATA, kFramesBetweenLoads, [this](int step) {
        const Action answered = Guard([this] { DataItemCompleted(); });
        if (step == 0) TalvyGameLogin::Instance().BaseData(true, answered);
        if (step == 1) GameRecordDataManager::Instance().Init(answered);
        if (step == 2) CashRecordManager::Instance().Init(answered);
    });
}

void Launcher::DataItemCompleted() {
    // Answers may come in any order. Testing for equality adds the data share at the third one and
    // not again at a fourth.
    if (++nowData_ == COUNT_DATA) SetDataCompleted();
}

void Launcher::SetDataCompleted() {
    preLoading_->SetDataCompleted();
}

void Launcher::OnApplicationPause(bool paused) {
    SDKManager::Instance().OnApplicationPause(paused);
}

} // namespace game
