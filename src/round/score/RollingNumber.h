#pragma once

namespace game {

/// A shown number that catches up with a real one, at an even pace over a set time.
class RollingNumber {
public:
    explicit RollingNumber(float seconds) : seconds_(seconds) {}

    void Reset(int value) { start_ = now_ = target_ = value; }
    /// Starts again from the value shown.
    void RollTo(int target) {
        start_ = now_;
        target_ = target;
        time_ = 0;
    }

    /// False when there was nothing to do.
    bool Update(float deltaTime) {
        if (!Rolling()) return false;
        time_ += deltaTime;
        now_ = time_ < seconds_ ? static_cast<int>(start_ + (double(target_) - start_) * time_ / seconds_) : target_;
        return true;
    }

    int Now() const { return now_; }
    int Target() const { return target_; }
    bool Rolling() const { return now_ != target_; }

private:
    float seconds_;
    float time_ = 0;
    int start_ = 0;
    int now_ = 0;
    int target_ = 0;
};

} // namespace game
