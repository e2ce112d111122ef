/*
 * Picks the signed-in player out of a list by user id and puts a player's photo and name on a
 * node.
 */
#include "round/match/MatchPlayers.h"

#include "app/GameZone.h"
#include "app/images/AsyncImageManager.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

const MSGPlayer* FindSelf(const std::vector<MSGPlayer>& players) {
    const auto self = std::ranges::find(players, GameZone::Instance().TalvyUserId, &MSGPlayer::uid);
    // Points into the caller's vector, so it holds only as long as that vector stays unchanged.
    return self == players.end() ? nullptr : &*self;
}

void ShowPlayer(const Node& target, const MSGPlayer& player) {
    AsyncImageManager::Instance().SetImage(target.Require<RawImage>("PhotoMask/Photo"), player.avatar);
    target.Require<Text>("Name")->SetText(player.name);
}

} // namespace game
