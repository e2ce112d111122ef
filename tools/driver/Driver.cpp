/*
 * Plays the game from outside, by node path or by point. It looks up what is visible, pushes
 * touch, wheel and key events into the engine's Input, and runs frames so that the game can
 * respond; waits are counted in frames as well. Obstacle decides whether a tap would arrive, and
 * what can't be done throws Failure. Points that callers give and get have y running down from the
 * top, the engine's run up, and Flipped stands between them.
 */
#include "driver/Driver.h"

#include "engine/core/Clock.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "host/Host.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

namespace driver {

using engine::Input;
using engine::Node;
using engine::Vec2;
using Phase = engine::TouchEvent::Phase;

namespace {

constexpr int kDragFrames = 10;
constexpr int kLongestWheelFrames = 60;

/// Between the driver's points and the engine's, either way.
Vec2 Flipped(Vec2 point) {
    // On a screen 960 high, y 100 becomes 860, and 860 becomes 100 again.
    return {point.x, engine::Screen::Get().Size().y - point.y};
}

void Finger(Phase phase, Vec2 point) {
    Input::Get().Push(engine::TouchEvent{phase, 0, Flipped(point)});
}

// Rounds up, so that a wait is never cut short: 0.5 s is 30 frames and 0.51 s is 31. The small
// deduction keeps a product that rounding has left just above 30 from costing one more.
long FramesIn(double seconds) {
    return std::lround(std::ceil(seconds * 60 - 1e-4));
}

// A renderer that the caller brings stays; otherwise the driver's own steps in.
host::Machine With(engine::Renderer& renderer, host::Machine machine) {
    if (!machine.renderer) machine.renderer = &renderer;
    return machine;
}

// Leaves out roots whose canvas is disabled or meant for captures; a root without a canvas stays.
std::vector<Node> ShownRoots() {
    std::vector<Node> roots = engine::Scenes::Get().Roots();
    std::erase_if(roots, [](const Node& root) {
        const auto canvas = root.Get<engine::Canvas>();
        return canvas && (!canvas->Enabled() || canvas->GetSpace() == engine::Canvas::Space::Capture);
    });
    return roots;
}

/// `path` is what the node's ancestors have left unmatched.
void CollectMatches(const Node& node, std::string_view path, std::vector<Node>& matches) {
    if (!node.IsVisible()) return;
    // Levels may be left out of a path: "Game/Show" finds Game/Panel/Show. Game uses up the first
    // part, Panel matches nothing and passes "Show" on, and Show is the last part and so a match.
    // The last part isn't used up, so nodes of that name further down match too.
    const std::size_t slash = path.find('/');
    if (node.Name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos)
            matches.push_back(node);
        else
            path.remove_prefix(slash + 1);
    }
    // Parents come before their children and siblings in their order, which settles the match that
    // Find takes.
    for (int i = 0, count = node.ChildCount(); i < count; ++i) CollectMatches(node.Child(i), path, matches);
}

// A node counts as within itself; an empty one is within nothing.
bool IsWithin(Node node, const Node& ancestor) {
    while (node && node != ancestor) node = node.Parent();
    return bool(node);
}

void Report(const Node& node, std::vector<NodeReport>& reports) {
    if (!node.IsVisible()) return;
    const engine::Rect rect = node.ScreenRect();
    NodeReport report{node.Path(), Flipped({rect.min.x, rect.max.y}), rect.Size()};
    if (const auto text = node.Get<engine::Text>(); text && text->Enabled()) report.text = text->GetText();
    // A button is a control that takes the tap at its own centre. One that is covered, or whose
    // tap goes to another node, isn't reported as such.
    report.button =
        node.Get<engine::Control>() && !Driver::Obstacle(node) && Input::Get().TapTarget(rect.Centre()) == node;
    reports.push_back(std::move(report));
    for (const Node& child : node.Children()) Report(child, reports);
}

} // namespace

Driver::Driver(host::Host& host, host::Machine machine)
    : host_(host), renderer_(host.fonts), game_(host, With(renderer_, machine)) {}

void Driver::Frames(long count) {
    while (count-- > 0) runFrame(game_);
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame and again after the last: 1 s means up to 60
    // frames and 61 questions, and 0 s a single question.
    for (long left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

void Driver::Until(std::string_view path, double seconds) {
    if (!WaitFor([&] { return bool(Find(path)); }, seconds))
        throw Failure(fmt::format("{} is not visible after {} s", path, seconds));
}

void Driver::Tap(std::string_view path) {
    Tap(Require(path));
}

void Driver::Tap(const Node& node) {
    if (const auto obstacle = Obstacle(node)) throw Failure(*obstacle);
    Touch(CentreOf(node));
}

void Driver::TapWhenReady(std::string_view path, double seconds) {
    constexpr float kStillPixels = 3;
    std::optional<Vec2> before;
    // Ready means in reach at two looks in a row, having moved less than 3 pixels between them, so
    // a button that is sliding in isn't tapped. A look at which it is out of reach forgets the
    // earlier place.
    const auto ready = [&] {
        const Node node = Find(path);
        const auto now = CanTap(node) ? std::optional(CentreOf(node)) : std::nullopt;
        const auto last = std::exchange(before, now);
        return now && last && engine::Length(*now - *last) < kStillPixels;
    };
    // The result isn't needed: if the time runs out, Tap tries all the same and its Failure tells
    // what is in the way.
    WaitFor(ready, seconds);
    Tap(path);
}

void Driver::Touch(Vec2 point) {
    // Each phase gets a frame of its own, so that the game sees the finger down before it sees it
    // lifted.
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        Finger(phase, point);
        Frames(1);
    }
}

void Driver::Drag(Vec2 from, Vec2 to) {
    for (int frame = 0; frame <= kDragFrames; ++frame) {
        // Frame 0 puts the finger down at `from`, and frames 1 to 10 move it by a tenth of the way
        // each, so it rests at `to` before it is lifted there.
        Finger(frame == 0 ? Phase::Down : Phase::Move, engine::Lerp(from, to, float(frame) / kDragFrames));
        Frames(1);
    }
    Finger(Phase::Up, to);
    Frames(1);
}

void Driver::Wheel(Vec2 point, float steps) {
    Input::Get().Push(engine::WheelEvent{Flipped(point), steps});
    Frames(2);
    // Where it is a pinch, that is played out.
    for (int frame = 0; frame < kLongestWheelFrames && Input::Get().TouchCount() > 0; ++frame) Frames(1);
}

void Driver::Type(const std::string& text) {
    Input& input = Input::Get();
    if (!input.FocusedField()) throw Failure("no field has the focus");
    // The order matters: select all and delete, to clear the field, then the text, then Enter to
    // finish.
    input.Push(engine::KeyEvent{.key = engine::Key::A, .control = true});
    input.Push(engine::KeyEvent{engine::Key::Backspace});
    input.Push(engine::TextEvent{text});
    input.Push(engine::KeyEvent{engine::Key::Enter});
    Frames(1);
}

std::vector<NodeReport> Driver::Tree(std::string_view path) const {
    std::vector<NodeReport> reports;
    // An empty path means every shown root, any other only the first match and what is below it.
    for (const Node& root : path.empty() ? ShownRoots() : std::vector{Require(path)}) Report(root, reports);
    return reports;
}

int Driver::Shot(const std::string& file) {
    const std::string png = host_.images.EncodePng(engine::Screen::Get().Capture());
    // The flush brings out a failed write here; otherwise it could wait in the buffer until the
    // file closes, when nobody asks any more.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw Failure("cannot write " + file);
    return renderer_.DrawCalls();
}

void Driver::ShiftClock(double seconds) {
    host_.clock.ShiftUtc(seconds);
}

std::vector<Node> Driver::FindAll(std::string_view path) {
    while (path.starts_with('/')) path.remove_prefix(1);
    while (path.ends_with('/')) path.remove_suffix(1);
    std::vector<Node> matches;
    // Once the slashes are off, "/" is empty too. It matches nothing, rather than nodes without a
    // name.
    if (path.empty()) return matches;
    for (const Node& root : ShownRoots()) CollectMatches(root, path, matches);
    return matches;
}

Node Driver::Find(std::string_view path) {
    const std::vector<Node> matches = FindAll(path);
    return matches.empty() ? Node() : matches.front();
}

Node Driver::Require(std::string_view path) {
    Node node = Find(path);
    if (!node) throw Failure(fmt::format("{} is not visible", path));
    return node;
}

Vec2 Driver::CentreOf(const Node& node) {
    return Flipped(node.ScreenRect().Centre());
}

std::optional<std::string> Driver::Obstacle(const Node& node) {
    const Vec2 centre = node.ScreenRect().Centre();
    // Gives no path, because the node may be the empty one that Find returns.
    if (!node.IsVisible()) return "the node is not visible";
    if (!engine::Rect{Vec2(0), engine::Screen::Get().Size()}.Contains(centre))
        return node.Path() + " is off the screen";

    const Node hit = engine::NodeTakingTapAt(centre);
    // Both sides are compared by the control above them. If the node is a button's label and the
    // tap lands on the button's picture, both lead to the same button, and the tap counts as
    // reaching it.
    const Node own = engine::NearestAbove<engine::Control>(node)->GetNode();
    const Node clicked = engine::NearestAbove<engine::Control>(hit)->GetNode();
    // What is no part of a button may be tapped through to the panel that it lies on, or to those who poll the pointer.
    const bool reached = own ? clicked == own : IsWithin(hit, node) || !hit || IsWithin(node, hit);
    if (reached) return std::nullopt;
    return fmt::format("{} would take the tap on {}", hit ? hit.Path() : "nothing", node.Path());
}

// Asks for more than Obstacle does: something has to take the tap, while Obstacle also lets
// through a plain node that nothing covers.
bool Driver::CanTap(const Node& node) {
    return !Obstacle(node) && Input::Get().TapTarget(node.ScreenRect().Centre());
}

} // namespace driver
