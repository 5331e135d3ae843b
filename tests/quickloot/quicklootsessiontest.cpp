// Quick loot in a real test game session: the server's loot-container report kept in the
// session's storage, the quick-loot actions routed through the session as client messages, and
// the character's black or white list sent on each load and change.
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoption.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionlootcontainer.h"
#include "input/actions/gameactionquickloot.h"
#include "input/actions/gameactionsetlootcontainerfallback.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontoggleblackwhiteliststatus.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "quickloot/protocol/quicklootprotocolmessagehandler.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::input::IGameAction;
using norva::input::IGameActionContext;
using norva::quickloot::TQuickLootProtocolMessageHandler;
using norva::quickloot::TQuickLootStorage;

constexpr quint32 CharacterId = 4712;
constexpr std::uint16_t Backpack = 2854;

std::shared_ptr<IGameActionContext> containerSlot()
{
    return std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(2, 5);
}

std::shared_ptr<IGameActionContext> mapField()
{
    return std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
        norva::worldmap::TWorldMapCoordinate{100, 102, 7});
}

std::shared_ptr<IGameActionContext> objectType(std::uint16_t Id)
{
    return std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(Id);
}

QString describe(const pb::ObjectPosition& Position)
{
    if (Position.has_container_position())
    {
        return QStringLiteral("container %1 slot %2")
            .arg(Position.container_position().container_id())
            .arg(Position.container_position().slot_index());
    }
    if (Position.has_worldmap_position())
    {
        const pb::Coordinate& At = Position.worldmap_position().coordinate();
        return QStringLiteral("map %1,%2,%3").arg(At.x()).arg(At.y()).arg(At.z());
    }
    return QStringLiteral("nowhere");
}

pb::GameserverMessageUpdateLootContainers report(bool Fallback, std::initializer_list<std::pair<int, int>> Containers)
{
    pb::GameserverMessageUpdateLootContainers Message;
    Message.set_use_main_backpack_as_fallback(Fallback);
    for (const auto& [Category, TypeId] : Containers)
    {
        pb::LootContainerInfo* pInfo = Message.add_loot_containers();
        pInfo->set_category(static_cast<pb::CATEGORY>(Category));
        pInfo->set_container_type_id(static_cast<std::uint32_t>(TypeId));
    }
    return Message;
}

class QuickLootSessionTest : public ::testing::Test
{
protected:
    QuickLootSessionTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pHandler = m_pSession->getQuickLootProtocolMessageHandler();
        using Handler = TQuickLootProtocolMessageHandler;
        QObject::connect(m_pHandler.get(), &Handler::sendQuickLoot,
                         [this](const pb::GameclientMessageQuickLoot& Message)
                         {
                             m_Sent << QStringLiteral("loot %1 type %2 all %3")
                                           .arg(describe(Message.object_position()))
                                           .arg(Message.object_identifier().type_id())
                                           .arg(Message.loot_all_corpses());
                         });
        QObject::connect(m_pHandler.get(), &Handler::sendLootContainer,
                         [this](const pb::GameclientMessageLootContainer& Message)
                         {
                             m_Sent << QStringLiteral("container %1 category %2 at %3 type %4 fallback %5")
                                           .arg(Message.action())
                                           .arg(Message.has_object_category() ? Message.object_category() : 0)
                                           .arg(describe(Message.object_position()))
                                           .arg(Message.object_identifier().type_id())
                                           .arg(Message.has_use_main_backpack_as_fallback()
                                                    ? QString::number(Message.use_main_backpack_as_fallback())
                                                    : QStringLiteral("-"));
                         });
        QObject::connect(m_pHandler.get(), &Handler::sendQuickLootBlackWhitelist,
                         [this](const pb::GameclientMessageQuickLootBlackWhitelist& Message)
                         {
                             QStringList Ids;
                             for (const std::uint32_t Id : Message.object_type_ids())
                             {
                                 Ids << QString::number(Id);
                             }
                             std::sort(Ids.begin(), Ids.end());
                             m_Sent << QStringLiteral("list %1 [%2]").arg(Message.loot_list_type()).arg(Ids.join(','));
                         });
        QObject::connect(router(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                         [this](std::shared_ptr<IGameAction> pAction)
                         {
                             if (const auto pLine =
                                     std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(pAction))
                             {
                                 m_StatusLines << pLine->getText();
                             }
                         });
    }

    norva::game::TInternalGameActionRouter* router() const
    {
        return m_pSession->getGameActionRouter()->getInternalRouter().get();
    }
    void route(std::shared_ptr<IGameAction> pAction) { router()->handleGameActionInternal(std::move(pAction)); }
    std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage> list() const
    {
        return m_pSession->getCharacterConfigurationManager()->getQuickLootBlackWhitelistStorage();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<TQuickLootProtocolMessageHandler> m_pHandler;
    QStringList m_Sent;
    QStringList m_StatusLines;
};

TEST_F(QuickLootSessionTest, TheStorageFollowsTheServersReportAndRefusesUnknownCategories)
{
    const auto pStorage = m_pSession->getQuickLootStorage();
    ASSERT_TRUE(pStorage);
    ASSERT_TRUE(m_pHandler);
    EXPECT_TRUE(pStorage->getLootContainers().empty());
    EXPECT_TRUE(pStorage->getUseMainBackpackAsFallback());
    QSignalSpy Containers(pStorage.get(), &TQuickLootStorage::lootContainersUpdated);
    QSignalSpy Fallback(pStorage.get(), &TQuickLootStorage::useMainBackpackAsFallbackChanged);

    // A later element of a category wins; the type id keeps its low 16 bits.
    m_pHandler->handleUpdateLootContainersMessage(
        report(false, {{31, Backpack}, {30, 100}, {30, 0x10000 + 101}, {27, 102}}));
    const TQuickLootStorage::TLootContainers Expected = {{norva::appearances::EObjectCategory(31), Backpack},
                                                         {norva::appearances::OBJECT_CATEGORY_GOLD, 101},
                                                         {norva::appearances::EObjectCategory(27), 102}};
    EXPECT_EQ(pStorage->getLootContainers(), Expected);
    EXPECT_FALSE(pStorage->getUseMainBackpackAsFallback());
    EXPECT_EQ(Containers.count(), 1);
    EXPECT_EQ(Fallback.count(), 1);

    // The same map again: only the fallback flag is announced.
    m_pHandler->handleUpdateLootContainersMessage(report(false, {{31, Backpack}, {30, 101}, {27, 102}}));
    EXPECT_EQ(Containers.count(), 1);
    EXPECT_EQ(Fallback.count(), 2);

    // Categories quick loot does not know stop the whole message.
    for (const int Category : {26, 0, 32})
    {
        SCOPED_TRACE(Category);
        try
        {
            m_pHandler->handleUpdateLootContainersMessage(report(true, {{5, 200}, {Category, 300}}));
            ADD_FAILURE() << "no exception";
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_EQ(QString::fromLatin1(Error.what()),
                      QStringLiteral("EObjectCategory %1 couldn't be converted").arg(Category));
        }
    }
    EXPECT_EQ(pStorage->getLootContainers(), Expected);
    EXPECT_FALSE(pStorage->getUseMainBackpackAsFallback());
    EXPECT_EQ(Containers.count(), 1);
    EXPECT_EQ(Fallback.count(), 2);
}

TEST_F(QuickLootSessionTest, LootActionsBecomeRequests)
{
    m_Services.pClientOptions->setBoolOption(norva::config::EClientOption::quickLootAllCorpsesOnCoordinateEnabled,
                                             true);
    route(std::make_shared<norva::input::TGameActionQuickLoot>(containerSlot(), objectType(3000)));
    route(std::make_shared<norva::input::TGameActionQuickLoot>(mapField(), objectType(3001)));
    m_Services.pClientOptions->setBoolOption(norva::config::EClientOption::quickLootAllCorpsesOnCoordinateEnabled,
                                             false);
    route(std::make_shared<norva::input::TGameActionQuickLoot>(mapField(), objectType(3001)));
    route(std::make_shared<norva::input::TGameActionSelectLootContainer>(30, containerSlot(), objectType(Backpack)));
    route(std::make_shared<norva::input::TGameActionClearLootContainer>(31));
    route(std::make_shared<norva::input::TGameActionOpenLootContainer>(27));
    route(std::make_shared<norva::input::TGameActionSetLootContainerFallback>(false));
    // Categories without a loot container are refused before anything is sent.
    for (const int Category : {26, 32, 0})
    {
        EXPECT_THROW(m_pHandler->clearLootContainer(Category), std::runtime_error) << Category;
        EXPECT_THROW(m_pHandler->selectLootContainer(Category, containerSlot(), objectType(Backpack)),
                     std::runtime_error)
            << Category;
    }
    EXPECT_THROW(m_pHandler->sendBlackWhitelist(static_cast<norva::quickloot::ELootListType>(2), {1}),
                 std::runtime_error);
    EXPECT_EQ(m_Sent, (QStringList{
                          // An object in a container never loots all corpses, whatever the option says.
                          "loot container 2 slot 5 type 3000 all 0",
                          "loot map 100,102,7 type 3001 all 1",
                          "loot map 100,102,7 type 3001 all 0",
                          "container 0 category 30 at container 2 slot 5 type 2854 fallback -",
                          "container 1 category 31 at nowhere type 0 fallback -",
                          "container 2 category 27 at nowhere type 0 fallback -",
                          "container 3 category 0 at nowhere type 0 fallback 0",
                      }));
    // The fallback flag changes only with the server's answer.
    EXPECT_TRUE(m_pSession->getQuickLootStorage()->getUseMainBackpackAsFallback());
}

TEST_F(QuickLootSessionTest, TheListGoesOutOnLoadAndEveryChangeOnlyOnceLoaded)
{
    // Before the character's configuration is loaded, changes stay with the client.
    route(std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(GameActionType::AddToLootList, 7));
    EXPECT_TRUE(m_Sent.isEmpty());

    // The character has no stored list yet: the load sends the list as it stands.
    m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(CharacterId);
    ASSERT_FALSE(m_Sent.isEmpty());
    EXPECT_EQ(m_Sent.last(), QStringLiteral("list 0 [7]"));
    m_Sent.clear();

    route(std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(GameActionType::AddToLootList, 9));
    route(std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(GameActionType::RemoveFromLootList, 7));
    // Removing what is not listed changes and sends nothing.
    route(std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(GameActionType::RemoveFromLootList, 7));
    list()->setListType(norva::quickloot::TQuickLootBlackWhitelistStorage::WhitelistType);
    EXPECT_EQ(m_Sent, (QStringList{"list 0 [7,9]", "list 0 [9]", "list 1 []"})) << m_Sent.join('|').toStdString();
    EXPECT_TRUE(m_StatusLines.isEmpty());
}

TEST_F(QuickLootSessionTest, AFullListOrAListedIdIsRefusedOnTheStatusLine)
{
    m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(CharacterId);
    for (std::uint16_t Id = 1; Id <= 500; ++Id)
    {
        ASSERT_TRUE(list()->addObject(Id));
    }
    m_Sent.clear();
    const QString Refusal = qtTrId("iteminfo_maximum_number_of_blacklisted_items");
    // The 501st id, then an id the list holds.
    route(std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(GameActionType::AddToLootList, 501));
    route(std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(GameActionType::AddToLootList, 3));
    EXPECT_EQ(m_StatusLines, (QStringList{Refusal, Refusal}));
    EXPECT_TRUE(m_Sent.isEmpty());
    EXPECT_FALSE(list()->containsObject(501));
    // The other list has room of its own.
    list()->setListType(norva::quickloot::TQuickLootBlackWhitelistStorage::WhitelistType);
    route(std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(GameActionType::AddToLootList, 501));
    EXPECT_EQ(m_StatusLines.size(), 2);
    EXPECT_EQ(m_Sent.last(), QStringLiteral("list 1 [501]"));
}

} // namespace
