#include "support/gameserver/localworld/localworldfeature.h"

#include "support/gameserver/localworld/localworldbattle.h"
#include "support/gameserver/localworld/localworldbestiary.h"
#include "support/gameserver/localworld/localworldblessings.h"
#include "support/gameserver/localworld/localworldcharacterinfo.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldchartrade.h"
#include "support/gameserver/localworld/localworldchat.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworlddailyreward.h"
#include "support/gameserver/localworld/localworlddepot.h"
#include "support/gameserver/localworld/localworldforge.h"
#include "support/gameserver/localworld/localworldfriends.h"
#include "support/gameserver/localworld/localworldhighscores.h"
#include "support/gameserver/localworld/localworldhireling.h"
#include "support/gameserver/localworld/localworldhouses.h"
#include "support/gameserver/localworld/localworldhunting.h"
#include "support/gameserver/localworld/localworldimbuing.h"
#include "support/gameserver/localworld/localworldinspection.h"
#include "support/gameserver/localworld/localworldlook.h"
#include "support/gameserver/localworld/localworldmarket.h"
#include "support/gameserver/localworld/localworldnews.h"
#include "support/gameserver/localworld/localworldnpctrade.h"
#include "support/gameserver/localworld/localworldobjectuse.h"
#include "support/gameserver/localworld/localworldoutfits.h"
#include "support/gameserver/localworld/localworldparty.h"
#include "support/gameserver/localworld/localworldplayertrade.h"
#include "support/gameserver/localworld/localworldprey.h"
#include "support/gameserver/localworld/localworldquestlog.h"
#include "support/gameserver/localworld/localworldquickloot.h"
#include "support/gameserver/localworld/localworldreports.h"
#include "support/gameserver/localworld/localworldresources.h"
#include "support/gameserver/localworld/localworldspells.h"
#include "support/gameserver/localworld/localworldstore.h"
#include "support/gameserver/localworld/localworldteamfinder.h"
#include "support/gameserver/localworld/localworldtournament.h"
#include "support/gameserver/localworld/localworldtraceroptions.h"
#include "support/gameserver/localworld/localworldturning.h"
#include "support/gameserver/localworld/localworldunjustifiedpoints.h"
#include "support/gameserver/localworld/localworldvip.h"

namespace norva::test
{

std::vector<std::unique_ptr<TLocalWorldFeature>> makeLocalWorldFeatures()
{
    // One row per feature. A world entry adds the features' messages in this order; which feature
    // reads a shared client opcode first is what each declares (TLocalWorldFeature::getClientOpcodes).
    std::vector<std::unique_ptr<TLocalWorldFeature>> features;
    features.push_back(std::make_unique<TLocalWorldSpells>());
    features.push_back(std::make_unique<TLocalWorldNpcTrade>());
    features.push_back(std::make_unique<TLocalWorldChat>());
    features.push_back(std::make_unique<TLocalWorldDepot>());
    features.push_back(std::make_unique<TLocalWorldContainers>());
    features.push_back(std::make_unique<TLocalWorldBattle>());
    features.push_back(std::make_unique<TLocalWorldPlayerTrade>());
    features.push_back(std::make_unique<TLocalWorldReports>());
    features.push_back(std::make_unique<TLocalWorldInspection>());
    // Looking at objects and creatures.
    features.push_back(std::make_unique<TLocalWorldLook>());
    // Turning on the spot.
    features.push_back(std::make_unique<TLocalWorldTurning>());
    // Written texts, name lists and the uses of objects the world's objects refuse.
    features.push_back(std::make_unique<TLocalWorldObjectUse>());
    // Parties, which the world's lone characters cannot form.
    features.push_back(std::make_unique<TLocalWorldParty>());
    // The loot containers and the loot list.
    features.push_back(std::make_unique<TLocalWorldQuickLoot>());
    // The gold balances a dialog asks for.
    features.push_back(std::make_unique<TLocalWorldResources>());
    // A hireling's name.
    features.push_back(std::make_unique<TLocalWorldHireling>());
    // The blessings dialog.
    features.push_back(std::make_unique<TLocalWorldBlessings>());
    features.push_back(std::make_unique<TLocalWorldBestiary>());
    features.push_back(std::make_unique<TLocalWorldCharacterInfo>());
    features.push_back(std::make_unique<TLocalWorldHouses>());
    features.push_back(std::make_unique<TLocalWorldHunting>());
    features.push_back(std::make_unique<TLocalWorldPrey>());
    features.push_back(std::make_unique<TLocalWorldForge>());
    features.push_back(std::make_unique<TLocalWorldImbuing>());
    features.push_back(std::make_unique<TLocalWorldDailyReward>());
    features.push_back(std::make_unique<TLocalWorldTracerOptions>());
    features.push_back(std::make_unique<TLocalWorldHighscores>());
    features.push_back(std::make_unique<TLocalWorldQuestLog>());
    // The outfit dialog's choice.
    features.push_back(std::make_unique<TLocalWorldOutfits>());
    // The market at the depot.
    features.push_back(std::make_unique<TLocalWorldMarket>());
    // The in-game store's categories, offers and coin balance.
    features.push_back(std::make_unique<TLocalWorldStore>());
    // The auction of the played character.
    features.push_back(std::make_unique<TLocalWorldCharTrade>());
    // The VIP list, with the logins of the world's other characters.
    features.push_back(std::make_unique<TLocalWorldVip>());
    // The friend system's actions.
    features.push_back(std::make_unique<TLocalWorldFriends>());
    // The team finder, between every character in the world.
    features.push_back(std::make_unique<TLocalWorldTeamFinder>());
    // A tournament world's tournament: information, leaderboard, widget lists, tickets, claims.
    features.push_back(std::make_unique<TLocalWorldTournament>());
    // The notice that news wait, and the reports of entries read.
    features.push_back(std::make_unique<TLocalWorldNews>());
    // The character's blessings and gold.
    features.push_back(std::make_unique<TLocalWorldCharacterStatus>());
    // The character's way to the next skull.
    features.push_back(std::make_unique<TLocalWorldUnjustifiedPoints>());
    return features;
}

} // namespace norva::test
