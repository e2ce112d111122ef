#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// The app store's till. It takes the payment and nothing more; granting what was bought is the game's business.
class Billing : public Service<Billing> {
public:
    enum class Outcome { Bought, Cancelled, Unavailable };

    struct Product {
        std::string skuId;
        std::string title; ///< what the player is buying, and
        std::string price; ///< for how much, both ready to show
    };

    virtual ~Billing() = default;

    virtual bool Available() const = 0;
    /// The store's own price text, in the player's currency, where it has one.
    virtual std::optional<std::string> LocalizedPrice(const std::string& skuId) const = 0;
    /// Answers exactly once, never from within the call.
    virtual void Purchase(const Product& product, std::function<void(Outcome)> answer) = 0;
};

} // namespace engine
