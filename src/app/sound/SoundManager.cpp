/*
 * Plays music through one lasting source and each effect through a short-lived one, both under the
 * stage given to Register, which has to come first. The three switches live in GameZone, where the
 * play methods check them, and in the preferences, from which Register restores them.
 */
#include "app/sound/SoundManager.h"

#include "app/FrameScheduler.h"
#include "app/GameConfig.h"
#include "app/GameZone.h"
#include "app/assets/ABLoader.h"
#include "app/sound/PhoneVibrationsManager.h"
#include "engine/outside/Preferences.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {
constexpr auto kMusicKey = "gamemusic";
constexpr auto kSoundKey = "gamesound";
constexpr auto kVibrateKey = "gamevibrate";
} // namespace

void SoundManager::Register(const Node& stage) {
    stage_ = stage;
    musicSource_->GetNode().Destroy();
    musicSource_ = Node::Create("Music", stage).Add<AudioSource>();

    const Preferences& stored = Preferences::Get();
    // Only a stored 1 means on. The last argument differs in sense: true marks the start here,
    // while in the two calls below false means do not save.
    SetMusic(stored.GetInt(kMusicKey, GameConfig::MUSIC_ENABLE_DEFULT) == 1, true);
    SetSound(stored.GetInt(kSoundKey, GameConfig::SOUND_ENABLE_DEFULT) == 1, false);
    SetVibration(stored.GetInt(kVibrateKey, GameConfig::VIBRATE_ENABLE_DEFULT) == 1, false);
}

void SoundManager::LoadAssetBundle(Action call) {
    ABLoader::Instance().LoadAB(AssetNames::AB_Audio, [this, call = std::move(call)] {
        abCompleted_ = true;
        if (call) call();
    });
}

void SoundManager::SetMusic(bool enable, bool isInit) {
    GameZone::Instance().MusicEnable = enable;
    if (!enable) StopMusic();
    if (isInit) return;
    // Runs for both values: switched off, PlayMusic does nothing; switched on, the hall music
    // starts, whatever played before.
    PlayHallBGM();
    Preferences::Get().SetInt(kMusicKey, enable ? 1 : 0);
}

void SoundManager::SetSound(bool enable, bool save) {
    GameZone::Instance().SoundEnable = enable;
    if (save) Preferences::Get().SetInt(kSoundKey, enable ? 1 : 0);
}

void SoundManager::SetVibration(bool enable, bool save) {
    GameZone::Instance().VibrateEnable = enable;
    if (save) Preferences::Get().SetInt(kVibrateKey, enable ? 1 : 0);
}

void SoundManager::PlayHallBGM() {
    PlayMusic(BingoSkinManager::Instance().GetBGMHall());
}

void SoundManager::PlayGameBGM() {
    PlayMusic(BingoSkinManager::Instance().GetBGMGame());
}

void SoundManager::PlayFastGameBGM() {
    PlayMusic(BingoSkinManager::Instance().GetBGMGameFast());
}

void SoundManager::PlayMusic(const AudioClipPtr& clip) {
    // The check sits here so that callers may ask for music without looking at the switch.
    if (GameZone::Instance().MusicEnable) musicSource_->Play(clip, true);
}

void SoundManager::StopMusic() {
    musicSource_->Stop();
}

void SoundManager::PlaySound(const std::string& name, bool isCmn) {
    if (!abCompleted_ || !GameZone::Instance().SoundEnable) return;
    // Creates an empty entry for a new name; if loading yields nothing, it stays empty and the
    // next call tries again.
    AudioClipPtr& clip = list_[name];
    if (!clip)
        clip = ABLoader::Instance().GetAsset<AudioClipPtr>(
            isCmn ? AssetNames::AB_Audio : BingoSkinManager::Instance().GetABName(), name);
    if (!clip) return;

    // A player of its own lets effects overlap, and it is removed after the clip's length.
    const Node player = Node::Create(name, stage_);
    player.Add<AudioSource>()->Play(clip);
    FrameScheduler::Instance().Delay(clip->seconds, [player] { player.Destroy(); });
}

void SoundManager::PlayVibration() {
    if (GameZone::Instance().VibrateEnable) PhoneVibrationsManager::GetInstance().TriggerLightImpact();
}

} // namespace game
