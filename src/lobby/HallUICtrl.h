#pragma once

#include "app/widgets/PointTipItem.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"

#include <memory>
#include <string>

namespace game {

/// The lobby: five pages side by side on a strip, under a frame of top bar and tabs. It owns the frame and the pages'
/// controllers, and the rest of the game refreshes them only through it. A refresh does nothing while there is no
/// lobby.
class HallUICtrl : public engine::Singleton<HallUICtrl> {
public:
    HallUICtrl();
    ~HallUICtrl();

    /// Once for each main scene, after its own pop-ups have been bound.
    void Init(const engine::Node& panel);
    /// After every sign-in.
    void Start(bool isReLogin);
    void Update(float deltaTime);
    void Show() const { hallUI_.Show(); }
    void Hide() const { hallUI_.Hide(); }

    /// As a tap on the tab would.
    void ToStoreView();
    void ToGameView();

    void UpdateAssets();
    void UpdateCash();
    void UpdateDiamondLerp();
    /// Runs the bar up to the player's experience, then calls back.
    void UpdateExperience(engine::Action completedCall);
    void UserLevelUp();
    void UpdateSkin();
    void RecordReUI();
    void ResultReUI() { RecordReUI(); }
    void ChallengeUpdate();
    /// `key` is a `HallPopStoreType`.
    void QuickStoreLimit(int key);
    void UpdateGameDayTime(const std::string& timeString);
    void StoreDiamondUpdate();
    void StoreDailyUpdateUI();
    void StoreDailyUpdateTime(const std::string& timeString);
    void UpdateAccountUI();

private:
    struct Controllers;

    void PagesInit();
    void PopUpsInit() const;
    engine::Node Page(int type) const;
    void SwichView(int type);
    void ViewVisible(int type);
    void ScreenScroll();

    engine::Node hallUI_;
    engine::Node view_;
    PointTipItem resultTip_;
    PointTipItem storeTip_;
    std::unique_ptr<Controllers> ctrls_; // after the dots, which they point at
    bool screenScrollEnable_ = false;
    float mouseDownPosX_ = 0;
};

} // namespace game
