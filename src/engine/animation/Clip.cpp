/*
 * Reads keyframes from layout attributes and works out a track's value at a given time.
 * `kProperties` ties each attribute name to a getter and a setter. `ReadTracks` looks for those
 * names and has `ParseKey` turn each piece of text into a key, and `Track::At` later blends
 * between the keys. The type that a property's getter returns is the type of all its keys, which
 * `At` relies on.
 */
#include "engine/animation/Clip.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/NodeData.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

using Value = Clip::Value;
using std::get;

// A getter must return the same alternative that its setter takes out with `get`, or the setter
// throws. "shift" reads as zero whatever the node holds, so zero is also what it goes back to at
// rest.
constexpr Clip::Property kProperties[] = {
    {"pos", [](const Node& n) -> Value { return n.AnchoredPosition(); },
     [](const Node& n, const Value& v) { n.SetAnchoredPosition(get<Vec2>(v)); }},
    {"x", [](const Node& n) -> Value { return n.AnchoredPosition().x; },
     [](const Node& n, const Value& v) { n.Data()->place.anchoredPosition.x = get<float>(v); }},
    {"y", [](const Node& n) -> Value { return n.AnchoredPosition().y; },
     [](const Node& n, const Value& v) { n.Data()->place.anchoredPosition.y = get<float>(v); }},
    {"shift", [](const Node&) -> Value { return Vec2(0); },
     [](const Node& n, const Value& v) { n.Data()->place.shift = get<Vec2>(v); }},
    {"scale", [](const Node& n) -> Value { return n.Scale(); },
     [](const Node& n, const Value& v) { n.SetScale(get<Vec2>(v)); }},
    {"rotation", [](const Node& n) -> Value { return n.Rotation(); },
     [](const Node& n, const Value& v) { n.SetRotation(get<float>(v)); }},
    {"size", [](const Node& n) -> Value { return n.SizeDelta(); },
     [](const Node& n, const Value& v) { n.SetSizeDelta(get<Vec2>(v)); }},
    {"opacity", [](const Node& n) -> Value { return n.Opacity(); },
     [](const Node& n, const Value& v) { n.SetOpacity(get<float>(v)); }},
    {"active", [](const Node& n) -> Value { return n.IsActive(); },
     [](const Node& n, const Value& v) { n.SetActive(get<bool>(v)); }},
    {"color", [](const Node& n) -> Value { return n.Get<Graphic>()->GetColor(); },
     [](const Node& n, const Value& v) { n.Get<Graphic>()->SetColor(get<Color>(v)); }},
    {"amount", [](const Node& n) -> Value { return n.Get<Image>()->FillAmount(); },
     [](const Node& n, const Value& v) { n.Get<Image>()->SetFillAmount(get<float>(v)); }},
    {"sprite", [](const Node& n) -> Value { return n.Get<Image>()->GetSprite(); },
     [](const Node& n, const Value& v) { n.Get<Image>()->SetSprite(get<Sprite>(v)); }},
};

/// Reads "time: value [ease]".
std::optional<Clip::Key> ParseKey(std::string_view text, const Clip::Property& property, const Attributes& parser) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto time = Attributes::Split(text.substr(0, colon), " \t\n");
    auto words = Attributes::Split(text.substr(colon + 1), " \t\n");

    // A dead node reads as defaults, which tells the property's type.
    Clip::Key key{.value = property.get(Node())};
    // The last word counts as an ease only if another word is left to be the value. In "0.5: 10 20
    // out-back" it is taken off, and the value is "10 20".
    if (const auto ease = words.size() > 1 ? EaseNamed(words.back()) : std::nullopt) {
        key.ease = *ease;
        words.pop_back();
    }
    if (time.size() != 1 || words.empty() || !parser.Parse(time[0], key.time)) return std::nullopt;
    // The words are views into one text, so this spans from the first to the last with the blanks
    // between them.
    const std::string_view value(words.front().begin(), words.back().end());
    if (!std::visit([&](auto& target) { return parser.Parse(value, target); }, key.value)) return std::nullopt;
    return key;
}

} // namespace

// Before the first key its value holds, and after the last key that one's. With linear keys of 0
// at time 0 and 10 at time 1, time 0.25 gives 2.5. `next` is strictly later than `time` and `last`
// is not, so the division is never by zero; of two keys at the same time, the one listed later
// wins from then on. Flags and sprites can't be blended and hold until the next key.
Value Clip::Track::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
    return std::visit(
        [&]<class T>(const T& from) -> Value {
            if constexpr (std::same_as<T, bool> || std::same_as<T, Sprite>)
                return from;
            else
                return Lerp(from, get<T>(next->value), share);
        },
        last.value);
}

void Clip::ReadTracks(const std::string& path, Attributes& attributes) {
    for (const Property& property : kProperties) {
        const auto text = attributes.Take(property.name);
        if (!text) continue;
        Track track{path, &property};
        for (const std::string_view piece : Attributes::Split(*text, ";")) {
            if (piece.find_first_not_of(" \t\n") == std::string_view::npos) continue;
            auto key = ParseKey(piece, property, attributes);
            // Times may repeat but not go back, since `At` searches the keys by time. In "0: 0; 1:
            // 5; 0.5: 3" the third piece is rejected and the other two stay.
            if (key && (track.keys.empty() || key->time >= track.keys.back().time))
                track.keys.push_back(std::move(*key));
            else
                attributes.Reject(property.name, piece);
        }
        // `At` reads a first key without checking, so a track without keys must not be added.
        if (track.keys.empty()) continue;
        // Tracks only ever lengthen the clip; a greater length set before stands.
        length = std::max(length, track.keys.back().time);
        tracks.push_back(std::move(track));
    }
}

void Clip::Configure(Attributes& attributes) {
    attributes.Read("name", name);
    attributes.Read("length", length);
    attributes.Read("loop", loop);
    attributes.Read("phase", phase);
}

} // namespace engine
