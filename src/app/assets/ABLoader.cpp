/*
 * Loads asset bundles one at a time and hands out their contents. LoadAB answers from the pool,
 * starts a request or queues the name; Update watches for the request to finish, stores the bundle
 * and calls back, and Next takes up the queue. GetAsset never loads, so callers wait for the
 * callback first.
 */
#include "app/assets/ABLoader.h"

#include "app/PersistentObject.h"
#include "engine/assets/Bundles.h"

namespace game {

using namespace engine;

ABLoader& ABLoader::Instance() {
    return PersistentObject<ABLoader>("ABLoader");
}

void ABLoader::LoadAB(const std::string& abName, Action call) {
    if (Contains(abName)) {
        if (call) call();
        // A queued name may have been loaded meanwhile; no request would then finish to move the
        // queue on, so it is moved here.
        Next();
    } else if (!request_) {
        loadedCall_ = std::move(call);
        request_ = Bundles::Get().Request(abName);
    } else if (const auto same = std::ranges::find(waiting_, abName, &Waiting::name); same != waiting_.end()) {
        // One load serves all callers waiting for the same name.
        same->call.Append(std::move(call));
    } else {
        // The name now being loaded also lands here, since only the queue is searched, and is
        // later answered from the pool.
        waiting_.push_back({abName, OneShot<>(std::move(call))});
    }
}

void ABLoader::Update() {
    if (!request_ || !request_->done) return;
    // Cleared before the callback, so a LoadAB made inside it can start a request at once.
    const auto opened = std::exchange(request_, nullptr);
    pool_[opened->name] = opened->bundle;
    loadedCall_();
    Next();
}

void ABLoader::Next() {
    if (waiting_.empty()) return;
    // Taken off the queue before LoadAB, which may itself change the queue.
    const Waiting first = std::move(waiting_.front());
    waiting_.pop_front();
    LoadAB(first.name, [call = first.call]() mutable { call(); });
}

template<class T>
T ABLoader::GetAsset(const std::string& abName, std::string_view assetName) const {
    const auto found = pool_.find(abName);
    // A name may be pooled with a null bundle, and then yields an empty value like an unknown one.
    if (found == pool_.end() || !found->second) return {};
    const Bundle& bundle = *found->second;
    if constexpr (std::same_as<T, Sprite>)
        return bundle.FindSprite(assetName);
    else if constexpr (std::same_as<T, TexturePtr>)
        return bundle.FindTexture(assetName);
    else if constexpr (std::same_as<T, AudioClipPtr>)
        return bundle.FindAudio(assetName);
    else if constexpr (std::same_as<T, Node>)
        return Bundles::Get().FindTemplate(abName, assetName);
    else
        return bundle.FindText(assetName).value_or("");
}

// The template's body is in this source file, so each type callers use needs a line here to link.
template Sprite ABLoader::GetAsset(const std::string&, std::string_view) const;
template TexturePtr ABLoader::GetAsset(const std::string&, std::string_view) const;
template AudioClipPtr ABLoader::GetAsset(const std::string&, std::string_view) const;
template Node ABLoader::GetAsset(const std::string&, std::string_view) const;
template std::string ABLoader::GetAsset(const std::string&, std::string_view) const;

} // namespace game
