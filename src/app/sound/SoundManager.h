#pragma once

#include "app/AssetNames.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "engine/scene/AudioSource.h"

#include <map>

namespace game {

/// Plays the music and the sound effects by name, and keeps the player's three switches for music, sound and
/// vibration. A clip that is missing is passed over in silence.
class SoundManager : public engine::Singleton<SoundManager> {
public:
    /// `stage` carries the players and must last for the whole run. Applies the stored switches.
    void Register(const engine::Node& stage);
    /// Effects are silent until this has finished.
    void LoadAssetBundle(engine::Action call);

    void SetMusic(bool enable, bool isInit);
    void SetSound(bool enable, bool save);
    void SetVibration(bool enable, bool save);

    void PlayHallBGM();
    void PlayGameBGM();
    void PlayFastGameBGM();
    void PlayMusic(const engine::AudioClipPtr& clip);
    void StopMusic();

    /// From the bundle "audio", or else from the current skin's.
    void PlaySound(const std::string& name, bool isCmn);
    void PlayNumber(int value) { PlaySound(std::to_string(value), true); }
    void PlayUIBtnClick() { PlaySound(AssetNames::SOUND_UIBtnClick, true); }
    void PlayStoreUIPop() { PlaySound(AssetNames::SOUND_StoreUIPop, true); }
    void PlayUIPop() { PlaySound(AssetNames::SOUND_UIPop, true); }
    void PlayUIClose() { PlaySound(AssetNames::SOUND_UIClose, true); }
    void PlayExpClose() { PlaySound(AssetNames::SOUND_ExpClose, true); }
    void PlayCollectAllUI() { PlaySound(AssetNames::SOUND_CollectAllUI, true); }
    void PlayCashFlyShow() { PlaySound(AssetNames::SOUND_CashFlyShow, true); }
    void PlayCashFlyCollect() { PlaySound(AssetNames::SOUND_CashFlyCollect, true); }
    void PlayDiamondFlyShow() { PlaySound(AssetNames::SOUND_DiamondFlyShow, true); }
    void PlayDiamondFlyCollect() { PlaySound(AssetNames::SOUND_DiamondFlyCollect, true); }
    void PlayDailySignShow() { PlaySound(AssetNames::SOUND_DailySignShow, true); }
    void PlayDailySignClose() { PlaySound(AssetNames::SOUND_DailySignClose, true); }
    void PlayMatchStart() { PlaySound(AssetNames::SOUND_MatchStart, true); }
    void PlayGameStartTime() { PlaySound(AssetNames::SOUND_GameStartTimeDown, true); }
    void PlayToolBtnCanUse() { PlaySound(AssetNames::SOUND_ToolBtnCanUse, true); }
    void PlayBlockError() { PlaySound(AssetNames::SOUND_BlockError, true); }
    void PlayBingo() { PlaySound(AssetNames::SOUND_Bingo, true); }
    void PlayFullHouse() { PlaySound(AssetNames::SOUND_FullHouse, true); }
    void PlayRoundOver() { PlaySound(AssetNames::SOUND_RoundOver, true); }
    void PlayRoundOverD() { PlaySound(AssetNames::SOUND_RoundOverD, true); }
    void PlayRoundOverDD() { PlaySound(AssetNames::SOUND_RoundOverDD, true); }
    void PlayRoundOverDDD() { PlaySound(AssetNames::SOUND_RoundOverDDD, true); }
    void PlayRoundScoreShow() { PlaySound(AssetNames::SOUND_RoundScoreShow, true); }

    void PlayDing() { PlaySound(AssetNames::SOUND_Ding, false); }
    void PlayWaterFlow() { PlaySound(AssetNames::SOUND_WaterFlow, false); }
    void PlayCupFull() { PlaySound(AssetNames::SOUND_CupFull, false); }
    void PlayCheer() { PlaySound(AssetNames::SOUND_Cheer, false); }
    void PlayMerge() { PlaySound(AssetNames::SOUND_Merge, false); }
    void PlaySkinVideo(const std::string& name) { PlaySound(name, false); }

    void PlayVibration();

private:
    engine::Node stage_;
    engine::Ref<engine::AudioSource> musicSource_;
    std::map<std::string, engine::AudioClipPtr> list_;
    bool abCompleted_ = false;
};

} // namespace game
