#pragma once

#include "engine/core/Process.h"
#include "engine/ui/RawImage.h"

#include <functional>
#include <map>

namespace game {

/// Turns picture addresses into textures. A picture is fetched once for each device: it stays in memory for the run
/// and as a file for later runs. Addresses come from other players, so only http and https are opened; the player's
/// own pick goes through `GetPickedTexture`.
class AsyncImageManager : public engine::Singleton<AsyncImageManager> {
public:
    using TextureCall = std::function<void(engine::TexturePtr)>;

    AsyncImageManager();

    /// Shows the default avatar, and then the picture unless the view has been given another meanwhile.
    void SetImage(const engine::Ref<engine::RawImage>& target, const std::string& url);
    /// Calls back with null for an empty address, and not at all for a failure.
    void GetTexture2D(const std::string& url, TextureCall call);
    /// The "file://" address of a picture that the player picked. It is read anew each time, since the file may have
    /// changed; a failure doesn't call back.
    void GetPickedTexture(const std::string& url, const TextureCall& call);

    void LoadImage(const std::string& url, TextureCall loadEnd);
    /// Calls back with null for a failure.
    void DownloadImage(const std::string& url, TextureCall downloadEnd);
    void Save2LocalPath(const std::string& localPath, const engine::Texture& texture);

private:
    std::string CachePath(const std::string& url) const;

    std::string basePath_;
    std::map<std::string, engine::TexturePtr> imageDic_;
};

} // namespace game
