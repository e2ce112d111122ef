#pragma once

namespace game {

/// The offers that pop up in the lobby.
enum class HallPopStoreType { SpecialOffer, LastChanceOffer, StarterPacker, TimeSpecialOffer };

} // namespace game
