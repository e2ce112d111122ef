/*
 * Turns the flat XML of a layout into a tree of nodes, and collects what is wrong on the way
 * rather than stopping at it; only XML that cannot be parsed yields no tree. An element's name
 * picks the components to add. One set of attributes then passes from them to the placement
 * reader, and whatever nobody has read becomes a complaint. Children follow, and clips come at the
 * end.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/PlacementReader.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/NodeData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace engine {

namespace {

// The fold runs from left to right, so for a button the image is added and configured before the
// button itself. With no components it does nothing, which leaves both parameters unused.
template<class... Components>
void AddAll([[maybe_unused]] const Node& node, [[maybe_unused]] Attributes& attributes) {
    (node.Add<Components>()->Configure(attributes), ...);
}

struct Tag {
    std::string_view name;
    void (*addComponents)(const Node&, Attributes&);
};

constexpr Tag kTags[] = {
    {"scene", AddAll<>},
    {"node", AddAll<>},
    {"image", AddAll<Image>},
    {"raw", AddAll<RawImage>},
    {"text", AddAll<Text>},
    {"button", AddAll<Image, Button>},
    {"input", AddAll<Image, InputField>},
    {"scroll", AddAll<ScrollView>},
    {"column", AddAll<VerticalLayout>},
    {"row", AddAll<HorizontalLayout>},
    {"skeleton", AddAll<Skeleton>},
    {"particles", AddAll<Particles>},
    {"canvas", AddAll<Canvas>},
    {"camera", AddAll<Camera>},
};

class Reader {
public:
    explicit Reader(const SpriteFinder& sprites) : sprites_(sprites) {}

    Layout Read(std::string_view xml) {
        pugi::xml_document document;
        if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
            return {nullptr, {{"", parsed.description()}}};
        auto root = ReadNode(document.document_element());
        return {std::move(root), std::move(errors_)};
    }

private:
    void Complain(pugi::xml_node element, std::string message) {
        // An element without `at` gives an empty place here, as pugixml returns an empty value for
        // a missing attribute.
        errors_.push_back({element.attribute("at").value(), std::move(message)});
    }

    Attributes AttributesOf(pugi::xml_node element) {
        // The callback holds this reader and a handle into the XML document, so the attributes
        // must not outlive either.
        Attributes attributes(sprites_, [this, element](const std::string& message) {
            Complain(element, fmt::format("<{}>: {}", element.name(), message));
        });
        for (const pugi::xml_attribute attribute : element.attributes())
            attributes.Set(attribute.name(), attribute.value());
        // Complain reads `at` from the XML itself; taking it here keeps ComplainOfUnread from
        // reporting it.
        attributes.Take("at");
        return attributes;
    }

    NodeData::Ptr ReadNode(pugi::xml_node element) {
        auto data = std::make_shared<NodeData>();
        const Node node(data.get());
        const auto* tag = std::ranges::find(kTags, std::string_view(element.name()), &Tag::name);
        if (tag == std::end(kTags)) {
            // The node is returned bare and its children are not visited, so an unknown element
            // costs one complaint, not one for each descendant.
            Complain(element, fmt::format("unknown element <{}>", element.name()));
            return data;
        }

        Attributes attributes = AttributesOf(element);
        // The tag's name is a default, and so is any placement that the components set:
        // ReadNodeAttributes runs after both and overwrites them where attributes are given.
        data->name = tag->name;
        tag->addComponents(node, attributes);
        ReadNodeAttributes(attributes, *data);
        bool animating = true;
        attributes.Read("anim-enabled", animating);
        attributes.ComplainOfUnread();

        for (const pugi::xml_node child : element.children()) {
            const std::string_view name = child.name();
            if (name == "component")
                ReadComponent(child, node);
            else if (name != "clip" && child.type() == pugi::node_element)
                data->Append(ReadNode(child));
        }
        // Last, because a clip's paths are checked against the finished subtree.
        for (const pugi::xml_node child : element.children("clip")) ReadClip(child, node, animating);
        return data;
    }

    void ReadComponent(pugi::xml_node element, const Node& node) {
        // Without a registry the components are passed over unchecked, which lets a layout be read
        // with no engine running.
        if (!ComponentTypes::Provided()) return;
        Attributes attributes = AttributesOf(element);
        const std::string_view type = attributes.Take("type").value_or("");
        Component* component = ComponentTypes::Get().AddTo(node, type).Get();
        if (!component) return Complain(element, fmt::format("the component '{}' is not registered", type));
        component->Configure(attributes);
        attributes.ComplainOfUnread();
    }

    void ReadClip(pugi::xml_node element, const Node& node, bool animating) {
        const auto clip = std::make_shared<Clip>();
        for (const pugi::xml_node track : element.children()) {
            if (std::string_view(track.name()) != "track") {
                Complain(element, "a clip holds only <track> elements");
                continue;
            }
            Attributes attributes = AttributesOf(track);
            std::string path;
            bool optional = false;
            attributes.Read("path", path);
            attributes.Read("optional", optional);
            clip->ReadTracks(path, attributes);
            attributes.ComplainOfUnread();
            // The path is looked up from the node that holds the clip; an optional track may name
            // a node that the layout lacks.
            if (!optional && !node.Find(path))
                Complain(track, fmt::format("'{}' plays this clip but has no node \"{}\"", node.Name(), path));
        }
        Attributes attributes = AttributesOf(element);
        clip->Configure(attributes);
        attributes.ComplainOfUnread();

        // Decided after Configure has seen the clip's attributes. A clip with a name goes to the
        // node's skeleton if there is one; otherwise an animator takes it, and anim-enabled
        // applies to that animator alone.
        if (const auto skeleton = node.Get<Skeleton>(); skeleton && !clip->name.empty()) {
            skeleton->AddClip(clip);
        } else {
            const auto animator = node.GetOrAdd<Animator>();
            animator->SetClip(clip);
            animator->SetEnabled(animating);
        }
    }

    const SpriteFinder& sprites_;
    std::vector<LayoutError> errors_;
};

} // namespace

Layout ReadLayout(std::string_view flatXml, const SpriteFinder& sprites) {
    return Reader(sprites).Read(flatXml);
}

std::vector<LayoutError> CheckLayout(std::string_view flatXml) {
    return ReadLayout(flatXml, [](std::string_view) { return Sprite{}; }).errors;
}

} // namespace engine
