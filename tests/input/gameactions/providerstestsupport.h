#pragma once

#include "../../appearances/instances/instancestestsupport.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "chat/chatchannelstorage.h"
#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creaturestorage.h"
#include "creatures/gameactions/inspectplayergameactionprovider.h"
#include "creatures/gameactions/partygameactionprovider.h"
#include "creatures/vip/vipstorage.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/gameactions/genericchatgameactionprovider.h"
#include "input/gameactions/genericobjectgameactionprovider.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/clockservice.h"

#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace norva::test
{

using TActions = std::vector<std::shared_ptr<input::IGameAction>>;
using TFlags = std::function<void(pb::AppearanceFlags&)>;

// The flags of an object the player can pick up.
inline void take(pb::AppearanceFlags& F)
{
    F.set_take(true);
}

inline std::vector<int> typesOf(const TActions& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions)
    {
        Types.push_back(pAction ? pAction->getType() : -1);
    }
    return Types;
}

// The type of the action the first smart click wraps; -1 without a smart click.
inline int smartClickTarget(const TActions& Actions)
{
    for (const auto& pAction : Actions)
    {
        if (const auto pSmartClick = std::dynamic_pointer_cast<input::TGameActionSmartClick>(pAction))
        {
            return pSmartClick->getGameAction() ? pSmartClick->getGameAction()->getType() : -1;
        }
    }
    return -1;
}

template <typename T>
std::shared_ptr<T> firstOf(const TActions& Actions)
{
    for (const auto& pAction : Actions)
    {
        if (auto pFound = std::dynamic_pointer_cast<T>(pAction))
        {
            return pFound;
        }
    }
    return nullptr;
}

inline std::shared_ptr<input::IGameAction> firstOfType(const TActions& Actions, int Type)
{
    for (const auto& pAction : Actions)
    {
        if (pAction && pAction->getType() == Type)
        {
            return pAction;
        }
    }
    return nullptr;
}

// Object appearance types with the given flags and instances of them. The types live as long as
// the fixture, since instances point at their type.
class ProviderObjects
{
public:
    using TInstance = std::shared_ptr<appearances::TAppearanceInstance>;

    const appearances::TAppearanceType& type(const TFlags& Flags, std::uint32_t Id = 100)
    {
        m_Types.push_back(makeType(0, {{0, TGroupLayout()}}, Flags, Id));
        return m_Types.back();
    }
    TInstance object(const TFlags& Flags = {}, std::uint32_t Id = 100)
    {
        return std::make_shared<appearances::TPatternObjectAppearanceInstance>(
            type(Flags, Id), worldmap::TWorldMapCoordinate(), appearances::TAppearanceInstanceCreation{});
    }
    TInstance cumulative(const TFlags& Flags, std::uint8_t Count, std::uint32_t Id = 100)
    {
        return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
            type(Flags, Id), Count, appearances::TAppearanceInstanceCreation{});
    }
    TInstance upgradeable(const TFlags& Flags, std::uint8_t Tier, std::uint32_t Id = 100)
    {
        return std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
            type(Flags, Id), Tier, appearances::TAppearanceInstanceCreation{});
    }
    TInstance liquid(const TFlags& Flags, std::uint8_t LiquidType, std::uint32_t Id = 100)
    {
        return std::make_shared<appearances::TLiquidObjectAppearanceInstance>(
            type(Flags, Id), LiquidType, appearances::TAppearanceInstanceCreation{});
    }

private:
    std::deque<appearances::TAppearanceType> m_Types;
};

// Creature party flags and types as the server sends them.
constexpr std::uint8_t CreatureTypePlayer = 0;
constexpr std::uint8_t CreatureTypeMonster = 1;
constexpr std::uint8_t CreatureTypeNpc = 2;

// The session's storages and the providers the object provider is built from, in the session's
// order; the player's own creature has id 1.
struct ProviderSession
{
    ProviderSession()
    {
        creatures->setPlayerId(PlayerId);
        player = creatures->createCreature(PlayerId);
        player->setCreatureType(CreatureTypePlayer);
        player->setName(QStringLiteral("Own Hero"));
    }

    std::shared_ptr<creatures::TCreature> creature(std::uint32_t Id, std::uint8_t CreatureType, const QString& Name)
    {
        auto pCreature = creatures->createCreature(Id);
        pCreature->setCreatureType(CreatureType);
        pCreature->setName(Name);
        return pCreature;
    }

    void setPremium(bool Premium)
    {
        premium->setPremiumTime(Premium, 0);
        objectProvider->setPremiumTimeStorage(premium);
    }

    static constexpr std::uint32_t PlayerId = 1;

    std::shared_ptr<::shared::IClockService> clock = std::make_shared<::shared::TClockService>();
    std::shared_ptr<creatures::TCreatureStorage> creatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<chat::TChatChannelStorage> channels = std::make_shared<chat::TChatChannelStorage>();
    std::shared_ptr<creatures::TVipStorage> vips = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootList =
        std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<game::TPremiumTimeStorage> premium = std::make_shared<game::TPremiumTimeStorage>(clock);
    std::shared_ptr<input::TGenericChatGameActionProvider> chatProvider =
        std::make_shared<input::TGenericChatGameActionProvider>(channels, vips);
    std::shared_ptr<creatures::TPartyGameActionProvider> partyProvider =
        std::make_shared<creatures::TPartyGameActionProvider>(creatures, playerData);
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> inspectProvider =
        std::make_shared<creatures::TInspectPlayerGameActionProvider>(creatures, options);
    std::shared_ptr<input::TGenericObjectGameActionProvider> objectProvider =
        std::make_shared<input::TGenericObjectGameActionProvider>(creatures, chatProvider, partyProvider,
                                                                  inspectProvider, lootList);
    std::shared_ptr<creatures::TCreature> player;
};

} // namespace norva::test
