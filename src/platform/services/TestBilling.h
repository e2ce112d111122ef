#pragma once

#include "engine/outside/services/Billing.h"
#include "engine/scene/Node.h"

namespace platform {

/// In the sandbox a purchase is the sheet "TestPurchase", which charges nothing. Outside it there is no store.
class TestBilling : public engine::Billing {
public:
    explicit TestBilling(bool sandbox) : available_(sandbox) {}

    bool Available() const override { return available_; }
    std::optional<std::string> LocalizedPrice(const std::string&) const override { return std::nullopt; }
    /// One that is asked for while the sheet is up is cancelled.
    void Purchase(const Product& product, std::function<void(Outcome)> answer) override;

private:
    bool available_;
    engine::Node sheet_;
};

} // namespace platform
