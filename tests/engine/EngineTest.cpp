/*
 * Runs a real engine with a stub for everything outside it. The constructor hands that stub over,
 * Build turns XML into a live canvas, and the input helpers queue an event and run a frame in
 * which the engine takes it in. Layout faults and logged errors gather in one list, so a test that
 * expects an error has to take it out before the fixture goes.
 */
#include "EngineTest.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutReader.h"

using namespace engine;

// Nothing stored is ever found and no request is ever completed. Only the clipboard keeps what it
// is given.
struct EngineTest::Nothing : Http, Preferences, Credentials, Device, NativeBridge, Audio, ImageCodec, Fonts {
    void Send(HttpRequest, Completion) override {}
    void Poll() override {}
    void CancelAll() override {}
    std::optional<Value> Read(std::string_view) const override { return {}; }
    void Write(std::string_view, Value) override {}
    void Delete(std::string_view) override {}
    void DeleteAll() override {}
    // The writes are the caller's own code and must run, even though nothing is kept.
    void WriteTogether(const std::function<void()>& writes) override { writes(); }
    std::optional<std::string> Read(const std::string&) override { return {}; }
    void Write(const std::string&, const std::string&) override {}
    void Delete(const std::string&) override {}
    DeviceFacts Facts() const override { return {}; }
    void SetDisplayMode(const DisplayMode&) override {}
    bool OpenUrl(const std::string&) override { return true; }
    void StartHaptics() override {}
    void StopHaptics() override {}
    void Vibrate(Impact) override {}
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    bool Call(std::string_view) override { return false; }
    Voice Play(const AudioClipPtr&, bool, float) override { return 0; }
    void Stop(Voice) override {}
    std::optional<Bitmap> Decode(std::string_view) const override { return {}; }
    std::string EncodePng(const Bitmap&) const override { return {}; }
    std::string EncodeJpeg(const Bitmap&, int) const override { return {}; }
    float Advance(Font, char32_t) override { return 0.5f; }
    float CapHeight(Font) override { return 0.7f; }

    Settings settings{.screenWidth = 1000, .screenHeight = 1000};
    Clock clock{0};
    std::string clipboard;
};

EngineTest::EngineTest() : outside_(std::make_unique<Nothing>()) {
    // Set before the engine exists, so that errors from its start are caught.
    Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    // One object fills all eight roles after the settings and the clock. It is declared before the
    // engine and so outlives it.
    Nothing& n = *outside_;
    engine_ = std::make_unique<Engine>(Outside{n.settings, n.clock, n, n, n, n, n, n, n, n});
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still listens, so errors at its end count too. The
    // sink points to this fixture and must not outlive it.
    engine_.reset();
    Log::SetSink({});
    EXPECT_THAT(errors, testing::IsEmpty());
}

Node EngineTest::Build(const std::string& elements, const std::string& canvasAttributes) {
    const Layout layout =
        ReadLayout(R"(<canvas name="Canvas" reference="1000 1000" )" + canvasAttributes + ">" + elements + "</canvas>",
                   [](std::string_view) { return Sprite::Of(Texture::FromBitmap(Bitmap::Black(100, 100))); });
    for (const LayoutError& error : layout.errors) errors.push_back(error.message);
    // The layout dies on return, so the test gets a copy of its root.
    return Node(layout.root.get()).Clone();
}

void EngineTest::Frames(int count) {
    while (count-- > 0) engine_->Frame(1.0f / 60);
}

void EngineTest::Finger(TouchEvent::Phase phase, Vec2 point, long finger) {
    // From the centre to the corner: (-50, 0) becomes (450, 500). Send itself shifts nothing, so a
    // wheel event needs screen points.
    Send(TouchEvent{phase, finger, point + 500.0f});
}

void EngineTest::Tap(Vec2 point) {
    Finger(TouchEvent::Phase::Down, point);
    Finger(TouchEvent::Phase::Up, point);
}

void EngineTest::Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    Frames();
}
