/*
 * Finds the texture for an address in memory, then in the cache folder, then by download, and
 * keeps what it finds for the next request. SetImage and GetTexture2D both lead to LoadImage; for
 * a view, a WantedPicture on its node decides whether a late answer still counts. Picked files
 * bypass both the memory and the folder.
 */
#include "app/images/AsyncImageManager.h"

#include "app/GameZone.h"
#include "app/images/Files.h"
#include "engine/outside/Http.h"
#include "engine/outside/Settings.h"

namespace game {

using namespace engine;

namespace {

/// Stays on a view, and stands for the address that it was last given.
struct WantedPicture : Component {
    Lifetime request;
};

bool IsWebAddress(std::string_view url) {
    std::string scheme(url.substr(0, url.find("://")));
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return scheme.size() < url.size() && (scheme == "http" || scheme == "https");
}

TexturePtr ReadTexture(const std::string& path) {
    const auto bytes = ReadPictureFile(path);
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

} // namespace

AsyncImageManager::AsyncImageManager() : basePath_(Settings::Get().dataDir.string() + "/ImageCache/") {
    std::error_code ignored; // without the folder pictures are fetched again in each run
    std::filesystem::create_directories(basePath_, ignored);
}

void AsyncImageManager::SetImage(const Ref<RawImage>& target, const std::string& url) {
    if (!target) return;
    const TexturePtr& standIn = GameZone::Instance().DefultAvator;
    target->SetTexture(standIn);
    Lifetime& request = target->GetNode().GetOrAdd<WantedPicture>()->request;
    // Renewed before the check for an empty address, so that an empty one also cancels a picture
    // still on its way.
    request.Renew();
    if (url.empty()) return;
    LoadImage(url, request.Guard([target, standIn](TexturePtr texture) {
        // A texture set on the view directly in the meantime is left alone, since the avatar is
        // then no longer showing.
        if (target->GetTexture() == standIn) target->SetTexture(std::move(texture));
    }));
}

void AsyncImageManager::GetTexture2D(const std::string& url, TextureCall call) {
    // Calling an empty std::function throws, so one that does nothing takes its place.
    if (!call) call = [](const TexturePtr&) {};
    if (url.empty())
        call(nullptr);
    else
        LoadImage(url, std::move(call));
}

void AsyncImageManager::GetPickedTexture(const std::string& url, const TextureCall& call) {
    constexpr std::string_view kScheme = "file://";
    if (!url.starts_with(kScheme)) return;
    if (const TexturePtr texture = ReadTexture(url.substr(kScheme.size())); texture && call) call(texture);
}

// A hit in memory or on disk calls back before this returns. After a failed download nothing is
// stored, so a later request tries again.
void AsyncImageManager::LoadImage(const std::string& url, TextureCall loadEnd) {
    if (const auto known = imageDic_.find(url); known != imageDic_.end()) return loadEnd(known->second);
    if (const TexturePtr stored = ReadTexture(CachePath(url))) return loadEnd(imageDic_[url] = stored);

    DownloadImage(url, [this, url, loadEnd = std::move(loadEnd)](const TexturePtr& texture) {
        if (!texture) return;
        // Two requests for one address may both download. try_emplace keeps the first texture, and
        // both callers get that one.
        loadEnd(imageDic_.try_emplace(url, texture).first->second);
        Save2LocalPath(CachePath(url), *texture);
    });
}

void AsyncImageManager::DownloadImage(const std::string& url, TextureCall downloadEnd) {
    if (!IsWebAddress(url)) return downloadEnd(nullptr);
    Http::Get().Send({.url = url, .timeoutSeconds = 30},
                     [downloadEnd = std::move(downloadEnd)](const HttpResponse& reply) {
                         downloadEnd(reply.ok ? Texture::Decode(reply.body) : nullptr);
                     });
}

void AsyncImageManager::Save2LocalPath(const std::string& localPath, const Texture& texture) {
    WriteFile(localPath, texture.EncodePng());
}

std::string AsyncImageManager::CachePath(const std::string& url) const {
    // FNV-1a, which unlike std::hash is the same in every build.
    std::uint32_t hash = 2166136261u;
    for (const char byte : url) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    // Written as a signed number, so a hash of 4294967295 becomes "-1". Changing the hash or this
    // form would rename the pictures, and files already stored would no longer be found.
    return basePath_ + std::to_string(static_cast<std::int32_t>(hash));
}

} // namespace game
