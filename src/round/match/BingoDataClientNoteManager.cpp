/*
 * Packs the entry fee of a match into a JSON note and reads such a note back.
 */
#include "round/match/BingoDataClientNoteManager.h"

#include "server/records/Json.h"

namespace game::BingoDataClientNoteManager {

std::string GetNote(const MSGGameData& data) {
    return ToJson(MSGBingoDataClientNote{data.entryFee});
}

std::string GetNote_EntryFeeCash(int cashT, int cashF, int diamond) {
    MSGBingoDataClientNote note{{{units::kDollar, cashT}, {units::kBonusCash, cashF}, {units::kDiamond, diamond}}};
    // A fee split into 500, 0 and 20 keeps two parts, the first and the last.
    std::erase_if(note.entryFee, [](const MSGUnit& part) { return part.number == 0; });
    return ToJson(note);
}

std::optional<MSGBingoDataClientNote> GetNote(std::string_view msg) {
    return FromJson<MSGBingoDataClientNote>(msg);
}

} // namespace game::BingoDataClientNoteManager
