#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

/// The game's own components, by the names under which layouts ask for them. Owned by the engine.
class ComponentTypes : public Service<ComponentTypes> {
public:
    template<class T>
    void Register(std::string name) {
        makers_[std::move(name)] = [](const Node& node) -> Ref<Component> { return node.Add<T>(); };
    }

    /// Dead for a name that nobody registered.
    Ref<Component> AddTo(const Node& node, std::string_view name) const {
        const auto found = makers_.find(name);
        return found == makers_.end() ? Ref<Component>() : found->second(node);
    }

private:
    std::map<std::string, Ref<Component> (*)(const Node&), std::less<>> makers_;
};

} // namespace engine
