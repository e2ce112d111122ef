/*
 * Keeps opened bundles and parsed layout templates, so that each is shared by whoever asks for its
 * name. Requests wait in a list until `CompleteRequests` opens them through the same `Open` that
 * direct callers use.
 */
#include "engine/assets/Bundles.h"

#include "engine/core/Log.h"
#include "engine/layout/LayoutReader.h"

#include <fmt/core.h>

namespace engine {

// Affects later openings only; bundles already kept stay as they are.
void Bundles::Locate(std::filesystem::path folder, std::size_t offset) {
    folder_ = std::move(folder);
    offset_ = offset;
}

std::shared_ptr<const Bundle> Bundles::Open(std::string_view name) {
    auto found = open_.find(name);
    // A failed opening is kept as null too, so it is neither tried nor logged again.
    if (found == open_.end()) found = open_.emplace(name, Bundle::Open(folder_ / name, offset_)).first;
    return found->second;
}

std::shared_ptr<const BundleRequest> Bundles::Request(std::string name) {
    // The caller holds the same object as the list, and sees `done` change on it.
    return requests_.emplace_back(std::make_shared<BundleRequest>(BundleRequest{std::move(name)}));
}

void Bundles::CompleteRequests() {
    for (const auto& request : requests_) {
        request->bundle = Open(request->name);
        request->done = true;
    }
    requests_.clear();
}

Sprite Bundles::FindSprite(std::string_view qualifiedName) {
    // Splits at the first colon; a name without one gives an empty sprite.
    const std::size_t colon = qualifiedName.find(':');
    const auto bundle = colon == std::string_view::npos ? nullptr : Open(qualifiedName.substr(0, colon));
    return bundle ? bundle->FindSprite(qualifiedName.substr(colon + 1)) : Sprite{};
}

Node Bundles::FindTemplate(std::string_view bundle, std::string_view name) {
    auto& tree = templates_[fmt::format("{}:{}", bundle, name)];
    // A layout that could not be read leaves null here, so the next call tries again. The node
    // returned points into a tree that `templates_` owns.
    if (!tree) tree = Read(bundle, name);
    return Node(tree.get());
}

std::shared_ptr<NodeData> Bundles::Read(std::string_view bundle, std::string_view name) {
    const auto source = Open(bundle);
    const auto xml = source ? source->FindLayout(name) : std::nullopt;
    if (!xml) return nullptr;
    auto layout = ReadLayout(*xml, [this](std::string_view sprite) { return FindSprite(sprite); });
    // Errors are logged, yet whatever tree the reader produced is still returned.
    for (const LayoutError& error : layout.errors) Log::Error(fmt::format("{}:{}: {}", bundle, name, error.message));
    return layout.root;
}

} // namespace engine
