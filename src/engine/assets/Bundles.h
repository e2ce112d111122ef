#pragma once

#include "engine/assets/Bundle.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

/// A bundle being opened. It is done in the frame after it was asked for.
struct BundleRequest {
    std::string name;
    bool done = false;
    std::shared_ptr<const Bundle> bundle; ///< null when it could not be opened
};

/// Opens bundles by name and keeps them, with the templates read from them. A layout that shows a sprite of another
/// bundle opens that one too. Owned by the engine.
class Bundles : public Service<Bundles> {
public:
    /// Where the files lie, and how many leading bytes each has.
    void Locate(std::filesystem::path folder, std::size_t offset);

    /// Null when it cannot be opened.
    std::shared_ptr<const Bundle> Open(std::string_view name);
    std::shared_ptr<const BundleRequest> Request(std::string name);

    /// By a name such as "common:star".
    Sprite FindSprite(std::string_view qualifiedName);
    /// A tree outside the scene, to `Clone` from; dead when the bundle has no such layout.
    Node FindTemplate(std::string_view bundle, std::string_view name);

    // The rest is for the engine's own use.

    /// A new sleeping tree; null when there is no such layout.
    std::shared_ptr<NodeData> Read(std::string_view bundle, std::string_view name);
    void CompleteRequests();

private:
    std::filesystem::path folder_;
    std::size_t offset_ = 0;
    std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> open_;
    std::map<std::string, std::shared_ptr<NodeData>> templates_;
    std::vector<std::shared_ptr<BundleRequest>> requests_;
};

} // namespace engine
