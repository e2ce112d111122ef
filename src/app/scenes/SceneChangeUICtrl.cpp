/*
 * Moves two halves over the screen to hide a scene switch and apart again to reveal the result.
 * Init also tells the scene loader when the new scene may appear.
 */
#include "app/scenes/SceneChangeUICtrl.h"

#include "app/AssetNames.h"
#include "app/FrameScheduler.h"
#include "app/assets/ABLoader.h"
#include "app/scenes/SceneABLoader.h"
#include "engine/animation/Tween.h"

namespace game {

using namespace engine;

namespace {
constexpr float kCloseSeconds = 2;
constexpr float kReleaseAfter = 2.5f;
constexpr float kOpenSeconds = 1;
constexpr float kRemoveAfter = 1.5f;
} // namespace

void SceneChangeUICtrl::Init(Action call) {
    // The last curtain may still be waiting for its delayed removal.
    thisObj_.Destroy();
    thisObj_ = ABLoader::Instance().GetAsset<Node>(AssetNames::AB_SceneChange, "SceneChange").Clone();
    thisObj_.KeepAcrossScenes();

    // The curtain's own canvas covers the screen as the scene's does, on a phone and on a tablet.
    const Vec2 size = thisObj_.Size();
    width_ = size.x;
    for (const auto& [name, side] : {std::pair("Left", -1.0f), std::pair("Right", 1.0f)}) {
        const Node half = thisObj_.Require(name);
        half.SetSize(size);
        // With a width of 1000 the halves start at -1000 and 1000, and both slide to 0.
        half.SetPosition({side * width_, 0});
    }
    Slide(0, kCloseSeconds);

    closing_.Renew();
    // Half a second after the slide ends, so the scene changes behind a closed curtain.
    FrameScheduler::Instance().Delay(kReleaseAfter, closing_.Guard([call = std::move(call)] {
        if (call) call();
        SceneABLoader::Instance().Show();
    }));
}

void SceneChangeUICtrl::ShowCompleted() {
    closing_.Renew();
    Slide(width_, kOpenSeconds);
    // The delayed calls hold their own curtain, as thisObj_ may be a newer one by then.
    FrameScheduler::Instance().Delay(kOpenSeconds, [curtain = thisObj_] { curtain.SetTakesTaps(false); });
    FrameScheduler::Instance().Delay(kRemoveAfter, [curtain = thisObj_] { curtain.Destroy(); });
}

void SceneChangeUICtrl::Slide(float apart, float seconds) const {
    for (const auto& [name, x] : {std::pair("Left", -apart), std::pair("Right", apart)}) {
        // An unfinished closing slide would pull against the opening one.
        Tween::KillAll(thisObj_.Require(name));
        Tween::MoveX(thisObj_.Require(name), x, seconds);
    }
}

} // namespace game
