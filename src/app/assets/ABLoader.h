#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/core/OneShot.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>

namespace engine {
class Bundle;
struct BundleRequest;
} // namespace engine

namespace game {

/// Opens bundles one at a time, in the order asked, keeps them for the whole process and hands out their assets.
class ABLoader : public engine::Component {
public:
    static ABLoader& Instance();

    /// Calls back once the bundle is open, at once if it is already; also when it cannot be opened.
    void LoadAB(const std::string& abName, engine::Action call = {});
    bool Contains(const std::string& abKey) const { return pool_.contains(abKey); }

    /// `T` is `Sprite`, `TexturePtr`, `AudioClipPtr`, `std::string` for a text, or `Node` for a template to clone.
    /// Empty when the bundle isn't open or lacks it.
    template<class T>
    T GetAsset(const std::string& abName, std::string_view assetName) const;

private:
    struct Waiting {
        std::string name;
        engine::OneShot<> call;
    };

    void Update() override;
    void Next();

    std::map<std::string, std::shared_ptr<const engine::Bundle>> pool_;
    std::shared_ptr<const engine::BundleRequest> request_;
    engine::OneShot<> loadedCall_;
    std::deque<Waiting> waiting_;
};

} // namespace game
