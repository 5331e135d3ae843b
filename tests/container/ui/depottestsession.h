#pragma once

// A started test game session whose appearances know a few stowable object types with names,
// market categories, a show-as type and a trader, for the stash dialog and the depot search.
#include "../../appearances/appearancestestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/traderstorage.h"
#include "input/actions/gameactiontype.h"
#include "input/mouseinputtogameactionmapper.h"
#include "protobuf/assets/shared.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/tempinstallation.h"

#include <memory>

namespace norva::test::depot
{

namespace shpb = norva::protobuf::shared;

constexpr std::uint16_t ManaPotion = 300;
constexpr std::uint16_t LowerHealthPotion = 301; // "health potion"
constexpr std::uint16_t FireRune = 302;          // shown as FireRuneIcon
constexpr std::uint16_t FireRuneIcon = 303;
constexpr std::uint16_t UpperHealthPotion = 304; // "Health Potion", the same name as 301
constexpr std::uint16_t Fang = 305;              // a creature product
constexpr std::uint16_t Bag = 306;               // a container
constexpr std::uint16_t Blade = 307;             // a classified sword
constexpr std::uint16_t Club = 308;              // an unclassified club
constexpr std::uint16_t FirstTrophy = 320;       // ten creature products, 320 to 329

inline pb::Appearance& addNamed(pb::Appearances& Message, std::uint16_t Id, const char* Name, int Category,
                                std::uint16_t ShowAs = 0)
{
    pb::Appearance& Type = addAppearance(Message.mutable_object(), Id);
    Type.set_name(Name);
    Type.mutable_flags()->set_cumulative(true);
    auto* pMarket = Type.mutable_flags()->mutable_market();
    pMarket->set_category(static_cast<shpb::ITEM_CATEGORY>(Category));
    pMarket->set_trade_as_object_id(Id);
    pMarket->set_show_as_object_id(ShowAs != 0 ? ShowAs : Id);
    return Type;
}

inline void addNpc(pb::Appearance& Type, const char* Name, std::uint32_t BuyPrice)
{
    auto* pTrader = Type.mutable_flags()->add_npcsaledata();
    pTrader->set_name(Name);
    pTrader->set_location("Harbour");
    pTrader->set_buy_price(BuyPrice);
}

// A mapper with one scheme: a left click on a stash entry (context 8) opens its retrieve dialog,
// a right click on a search-list entry (context 10) or a stash entry opens the context menu, a
// left click on a depot or inbox slot (context 3) looks.
inline std::shared_ptr<norva::input::TMouseInputToGameActionMapper> makeMapper()
{
    namespace ActionType = norva::input::GameActionType;
    auto pMapper = std::make_shared<norva::input::TMouseInputToGameActionMapper>();
    const auto binding = [](int Context, Qt::MouseButton Button, std::int32_t Type)
    {
        norva::input::TMouseBinding Binding;
        Binding.inputContext = Context;
        Binding.mouseButton = Button;
        Binding.actionTypeIds = {Type};
        return Binding;
    };
    pMapper->registerMappingScheme(0, {binding(8, Qt::LeftButton, ActionType::StashOpenRetrieveDialog),
                                       binding(8, Qt::RightButton, ActionType::ContextMenu),
                                       binding(10, Qt::RightButton, ActionType::ContextMenu),
                                       binding(3, Qt::LeftButton, ActionType::Look)});
    pMapper->setControlScheme(0);
    return pMapper;
}

struct TDepotTestSession
{
    TDepotTestSession()
    {
        // The QML types the depot's dialogs and widget use.
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        pb::Appearances Message;
        pb::Appearance& Mana = addNamed(Message, ManaPotion, "Mana Potion", shpb::ITEM_CATEGORY_POTIONS);
        addNpc(Mana, "Mireth", 50);
        addNamed(Message, LowerHealthPotion, "health potion", shpb::ITEM_CATEGORY_POTIONS);
        addNamed(Message, FireRune, "Fire Rune", shpb::ITEM_CATEGORY_RUNES, FireRuneIcon);
        addAppearance(Message.mutable_object(), FireRuneIcon).set_name("fire rune icon");
        addNamed(Message, UpperHealthPotion, "Health Potion", shpb::ITEM_CATEGORY_POTIONS);
        addNpc(addNamed(Message, Fang, "Fang", shpb::ITEM_CATEGORY_CREATURE_PRODUCTS), "Orla", 5);
        // Ten creature products one trader buys: enough for the stash's trader filter.
        for (std::uint16_t Id = FirstTrophy; Id < FirstTrophy + 10; ++Id)
        {
            addNpc(addNamed(Message, Id, "trophy", shpb::ITEM_CATEGORY_CREATURE_PRODUCTS), "Tamsin", 5);
        }
        pb::Appearance& Container = addNamed(Message, Bag, "Bag", shpb::ITEM_CATEGORY_CONTAINERS);
        Container.mutable_flags()->set_cumulative(false);
        Container.mutable_flags()->set_container(true);
        pb::Appearance& Sword = addNamed(Message, Blade, "Blade", shpb::ITEM_CATEGORY_SWORDS);
        Sword.mutable_flags()->set_cumulative(false);
        Sword.mutable_flags()->mutable_upgradeclassification()->set_upgrade_classification(2);
        addNamed(Message, Club, "Club", shpb::ITEM_CATEGORY_CLUBS).mutable_flags()->set_cumulative(false);
        addAppearance(Message.mutable_effect(), 13);
        const auto pMetadata = makeMetadata();
        services.pAppearancesManager->parseAppearances(serialize(Message), pMetadata);
        services.pAppearancesManager->finalizeAppearances(pMetadata.get());
        pTraders->addNpcTradeAppearanceTypes(services.pAppearancesManager->getNpcTradeAppearanceTypes());
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(4711);
    }

    TTempInstallation installation;
    TGameSessionServices services{installation.baseDirectory()};
    std::shared_ptr<TTestGameSession> pSession = services.makeSession();
    std::shared_ptr<norva::game::TTraderStorage> pTraders = std::make_shared<norva::game::TTraderStorage>();
};

} // namespace norva::test::depot
