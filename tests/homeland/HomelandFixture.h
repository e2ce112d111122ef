#pragma once

#include "engine/outside/Preferences.h"
#include "engine/scene/Camera.h"
#include "homeland/rooms/HomelandConfig.h"
#include "homeland/rooms/RoomCe.h"
#include "player/DataManager.h"
#include "server/records/Json.h"
#include "support/PlayerTest.h"

/// A returning player on the way into the homeland, with whatever progress the test has stored.
class HomelandFixture : public PlayerTest {
protected:
    using Keys = std::vector<std::string>;

    static constexpr float kCost = 9999;
    static constexpr double kBuildSeconds = 1.7; ///< until the piece and the next markers are at rest

    /// The first sign-in wipes the preferences, so it comes before a test stores anything.
    void SetUp() override {
        Start();
        Wait(1);
        game::DataManager::Instance().SetNoviceGuide(false);
        game::DataManager::Instance().SaveData();
        Wait(1);
        Quit();
    }

    static Keys KeysOf(const game::RoomConfig& room) {
        Keys keys;
        for (const auto& piece : room.Config) keys.push_back(piece.key);
        return keys;
    }

    void Store(const std::string& key, const Keys& list) { Preferences().SetString(key, game::ToJson(list)); }
    Keys Stored(const std::string& key) { return game::FromJson<Keys>(Preferences().GetString(key)).value_or(Keys{}); }
    void SetCoins(float coins) { Preferences().SetFloat("coin", coins); }
    float Coins() { return Preferences().GetFloat("coin", 2000); }

    /// Only "shuajia" is left to build in the first room, and the coins just pay for it.
    void StoreAllButOne() {
        Keys built = KeysOf(game::RoomCe());
        std::erase(built, "shuajia");
        Store("Ce", built);
        SetCoins(kCost);
    }

    void Launch() {
        Start();
        Until("UICanvas");
        Enter();
    }

    void Enter() {
        ClosePopups();
        TapWhenReady("HomelandBtn");
        Until("MapCanvas");
        UntilGone("SceneChange");
    }

    void Leave() {
        Tap("BackBtn");
        UntilGone("MapCanvas");
        UntilGone("SceneChange");
    }

    Keys NamesUnder(std::string_view path) {
        Keys names;
        for (const engine::Node& child : Find(path).Children()) names.push_back(child.Name());
        return names;
    }
    Keys Markers() { return NamesUnder("QuickBuildParent"); }
    Keys Rows() { return NamesUnder("CreateView/Content"); }

    void TapMarker(const std::string& key) { Tap("QuickBuildParent/" + key + "/enable"); }

    void OpenList() {
        Tap("OpenListBtn/Btn");
        Wait(0.5);
    }

    /// Sits through the sample advert, or closes it early.
    void WatchVideo(bool toTheEnd = true) {
        Until(toTheEnd ? "SampleAdvert/Earned" : "SampleAdvert");
        TapWhenReady("SampleAdvert/CloseBtn");
        UntilGone("SampleAdvert");
        Frames(2);
    }

    static engine::Vec2 CameraPosition() { return engine::Camera::Main()->GetNode().Position(); }
    static float CameraSize() { return engine::Camera::Main()->OrthographicSize(); }
};
