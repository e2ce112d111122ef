/*
 * Applies the attributes common to all nodes, in an order that matters. Anchors come first, since
 * they decide which axes stretch with the parent; pivot, position and size follow. The inset comes
 * last, because it is worked out from anchors and pivot and replaces position and size on
 * stretched axes.
 */
#include "engine/layout/PlacementReader.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/NodeData.h"

namespace engine {

namespace {

struct Anchors {
    std::string_view name;
    // Left, bottom, right and top as shares of the parent, with y upward: "fill-top" is {0, 1, 1,
    // 1}, the whole width at the top edge. An axis whose two values differ is stretched.
    std::array<float, 4> corners;
};

constexpr Anchors kAnchors[] = {
    {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},       {"bottom", {.5, 0, .5, 0}},
    {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},     {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},       {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
    {"fill-top", {0, 1, 1, 1}},   {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},
};

void ReadAnchors(Attributes& attributes, Placement& place) {
    const auto text = attributes.Take("anchor");
    if (!text) return;
    std::vector<float> corners;
    if (const auto* named = std::ranges::find(kAnchors, *text, &Anchors::name); named != std::end(kAnchors)) {
        corners.assign(named->corners.begin(), named->corners.end());
    } else if (!attributes.Parse(*text, corners) || corners.size() != 4) {
        attributes.Reject("anchor", *text);
        return;
    }
    place.anchorMin = {corners[0], corners[1]};
    place.anchorMax = {corners[2], corners[3]};
}

void ReadInset(Attributes& attributes, Placement& place) {
    const auto text = attributes.Take("inset");
    if (!text) return;
    std::vector<float> inset;
    if (!attributes.Parse(*text, inset) || (inset.size() != 1 && inset.size() != 4)) {
        attributes.Reject("inset", *text);
        return;
    }
    // One number serves for all four sides, which are left, top, right and bottom. It is copied
    // first, so that resize isn't handed a reference into the vector it changes.
    inset.resize(4, float{inset[0]});
    const Vec2 low{inset[0], inset[3]};
    const Vec2 high{inset[2], inset[1]};
    for (const int axis : {0, 1}) {
        if (place.anchorMin[axis] == place.anchorMax[axis]) continue;
        // With 10 at the low side, 30 at the high side and a pivot of 0.5, the size is 40 less
        // than the stretched span and the position is Lerp(10, -30, 0.5) = -10.
        place.sizeDelta[axis] = -low[axis] - high[axis];
        place.anchoredPosition[axis] = Lerp(low[axis], -high[axis], place.pivot[axis]);
    }
}

} // namespace

void ReadNodeAttributes(Attributes& attributes, NodeData& node) {
    attributes.Read("name", node.name);
    attributes.Read("active", node.active);
    attributes.Read("opacity", node.opacity);
    attributes.Read("taps", node.takesTaps);
    attributes.Read("mask", node.masks);

    Placement& place = node.place;
    ReadAnchors(attributes, place);
    // A sprite's own size is no margin to add to a stretched axis.
    for (const int axis : {0, 1})
        if (place.anchorMin[axis] != place.anchorMax[axis]) place.sizeDelta[axis] = 0;
    attributes.Read("pivot", place.pivot);
    attributes.Read("pos", place.anchoredPosition);
    attributes.Read("size", place.sizeDelta);
    attributes.Read("scale", place.scale);
    attributes.Read("rotation", place.rotation);
    ReadInset(attributes, place);
}

} // namespace engine
