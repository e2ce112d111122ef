#pragma once

namespace game {

/// The lobby's pages from left to right, between two bounds that are no page.
enum class TabType { Min, Skin, Result, Game, Store, Account, Max };

} // namespace game
