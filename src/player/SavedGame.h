#pragma once

#include "player/MSGCmnGameData.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace game {

/// One saved game: the JSON object as the server keeps it, with whatever keys other versions have put there, and a
/// typed mirror of the keys that this one knows. `DataManager` owns the player's.
class SavedGame {
public:
    /// With no keys at all.
    SavedGame();
    SavedGame(SavedGame&&) noexcept;
    SavedGame& operator=(SavedGame&&) noexcept;
    ~SavedGame();

    /// What a player who begins now would have.
    static MSGCmnGameData NewPlayerData();
    /// The object of a first upload, which leaves out the keys that come with later play.
    static SavedGame First(const MSGCmnGameData& data);
    /// Nothing unless the text is a JSON object. A key that is missing or unreadable takes a new player's value.
    static std::optional<SavedGame> Parse(std::string_view text);

    const MSGCmnGameData& Data() const { return gameData_; }
    std::string Text() const;

    template<class T>
    void Set(T MSGCmnGameData::*field, std::type_identity_t<T> value) {
        gameData_.*field = std::move(value);
        Store(&(gameData_.*field));
    }

private:
    struct Object;

    /// Copies that field of the mirror into the object.
    void Store(const void* field);
    void FillMirror();

    std::unique_ptr<Object> gameJsonData_;
    MSGCmnGameData gameData_;
};

} // namespace game
