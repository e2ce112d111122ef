#pragma once

#include "engine/scene/Camera.h"

#include <string>

namespace game {

/// Lets one finger drag the homeland's map and two zoom it, and keeps the map over the whole window. A component of
/// the main camera's node, which has multi-touch on for as long as it lives.
class CameraEageScroll : public engine::Component {
public:
    /// Puts the main camera somewhere at once.
    static void LookAt(engine::Vec2 position, float orthographicSize);
    /// Whether the fingers moved apart or kept their distance.
    static bool IsEnlarge(engine::Vec2 oldPosition0, engine::Vec2 oldPosition1, engine::Vec2 newPosition0,
                          engine::Vec2 newPosition1);

    void Configure(engine::Attributes& attributes) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The most zoomed-out size; the same at any zoom.
    float ZoomUpperBound() const;
    void HandleDrag();
    void HandleMobileZoom();
    void Adjust();
    /// How far the camera moves to pass over so many pixels.
    engine::Vec2 ToWorld(engine::Vec2 pixels) const;

    std::string referencePath_;
    std::string windowPath_;
    engine::Ref<engine::Camera> camera_;
    engine::Node referenceObject_;
    engine::Node observeWindow_;

    bool isDraging_ = false;
    engine::Vec2 dragStartMousePosition_{0};
    engine::Vec2 dragStartCameraPosition_{0};
    engine::Vec2 oldMobilePosition0_{0};
    engine::Vec2 oldMobilePosition1_{0};
};

} // namespace game
