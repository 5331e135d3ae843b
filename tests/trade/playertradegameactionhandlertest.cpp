#include "trade/gameactions/playertradegameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "input/actions/gameactionplayertradeitem.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "support/gameactions/gameactionloopback.h"

#include <QColor>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::input::IGameAction;
using norva::input::IGameActionContext;
using norva::input::TGameActionPlayerTradeItem;
using norva::input::TGameActionTargetSelected;
using norva::trade::TPlayerTradeGameActionHandler;

constexpr uint32_t OwnId = 0x10000001;
constexpr uint32_t OtherPlayerId = 0x10000002;
constexpr uint32_t MonsterId = 0x40000003;
constexpr uint32_t UnknownId = 0x40000009;
constexpr uint16_t SwordType = 3264;

constexpr uint8_t PlayerCreatureType = 0;
constexpr uint8_t MonsterCreatureType = 1;

std::shared_ptr<IGameActionContext> inventorySlot(int32_t Slot)
{
    return std::make_shared<norva::input::TLocationInventoryGameActionContext>(Slot);
}

std::shared_ptr<IGameActionContext> sword()
{
    return std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(SwordType);
}

std::shared_ptr<TGameActionTargetSelected> chosenCreature(uint32_t Id)
{
    return std::make_shared<TGameActionTargetSelected>(
        std::make_shared<norva::input::TLocationBattleListGameActionContext>(),
        std::make_shared<norva::input::TObjectCreatureGameActionContext>(Id));
}

// The handler as the session's router runs it: what it publishes comes back to it, after the
// action that caused it, and is recorded.
class PlayerTradeGameActionHandlerTest : public ::testing::Test
{
protected:
    PlayerTradeGameActionHandlerTest()
    {
        m_pCreatures->createCreature(OwnId)->setCreatureType(PlayerCreatureType);
        m_pCreatures->setPlayerId(OwnId);
        m_pCreatures->createCreature(OtherPlayerId)->setCreatureType(PlayerCreatureType);
        m_pCreatures->createCreature(MonsterId)->setCreatureType(MonsterCreatureType);
        QObject::connect(&m_Handler, &TPlayerTradeGameActionHandler::sendTradeObject,
                         [this](const pb::GameclientMessageTradeObject& Message) { m_Sent.push_back(Message); });
    }

    void route(std::shared_ptr<IGameAction> pAction) { m_Loop.route(std::move(pAction)); }
    std::vector<int32_t> publishedTypes() const { return m_Loop.publishedTypes(); }

    std::shared_ptr<TGameActionPlayerTradeItem> offer(uint32_t Partner) const
    {
        return std::make_shared<TGameActionPlayerTradeItem>(inventorySlot(6), sword(), Partner);
    }

    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<norva::creatures::TCreatureStorage>();
    TPlayerTradeGameActionHandler m_Handler{m_pCreatures,
                                            std::make_shared<norva::protocol::TGameActionContextHelper>()};
    norva::test::TGameActionLoopback<TPlayerTradeGameActionHandler> m_Loop{m_Handler};
    std::vector<pb::GameclientMessageTradeObject> m_Sent;
};

TEST_F(PlayerTradeGameActionHandlerTest, AnOfferToANamedPartnerIsSentAtOnceAndKeepsNothing)
{
    route(offer(OtherPlayerId));
    ASSERT_EQ(m_Sent.size(), 1u);
    pb::GameclientMessageTradeObject Expected;
    Expected.mutable_object_position()->mutable_inventory_position()->set_slot(static_cast<pb::INVENTORY_POSITION>(6));
    Expected.mutable_object_identifier()->set_type_id(SwordType);
    Expected.set_creature_id(OtherPlayerId);
    EXPECT_EQ(m_Sent[0].SerializeAsString(), Expected.SerializeAsString());
    EXPECT_TRUE(m_Loop.published().empty());

    route(chosenCreature(OtherPlayerId));
    EXPECT_TRUE(m_Loop.published().empty()) << "no offer was waiting";
    EXPECT_EQ(m_Sent.size(), 1u);
}

TEST_F(PlayerTradeGameActionHandlerTest, AnotherPlayerChosenAsPartnerReceivesTheOffer)
{
    route(offer(0));
    EXPECT_EQ(publishedTypes(), std::vector<int32_t>{GameActionType::StartTargetSelection});
    EXPECT_TRUE(m_Sent.empty());

    route(chosenCreature(OtherPlayerId));
    ASSERT_EQ(publishedTypes(),
              (std::vector<int32_t>{GameActionType::StartTargetSelection, GameActionType::PlayerTradeItem}));
    const auto pTrade = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(m_Loop.published()[1]);
    ASSERT_NE(pTrade, nullptr);
    EXPECT_EQ(pTrade->getCreatureID(), OtherPlayerId);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].creature_id(), OtherPlayerId);
    EXPECT_EQ(m_Sent[0].object_position().inventory_position().slot(), 6);
    EXPECT_EQ(m_Sent[0].object_identifier().type_id(), SwordType);
}

TEST_F(PlayerTradeGameActionHandlerTest, ARefusedPartnerIsToldOnTheStatusLineAndEndsTheOffer)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<TGameActionTargetSelected> choice;
    };
    const TCase Cases[] = {
        {"the own character", chosenCreature(OwnId)},
        {"a monster", chosenCreature(MonsterId)},
        {"a creature the storage does not know", chosenCreature(UnknownId)},
        {"an item", std::make_shared<TGameActionTargetSelected>(
                        std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(0, 1), sword())},
    };
    for (const TCase& Case : Cases)
    {
        m_Loop.clearPublished();
        route(offer(0));
        route(Case.choice);
        ASSERT_EQ(publishedTypes(),
                  (std::vector<int32_t>{GameActionType::StartTargetSelection, GameActionType::SetStatusLine}))
            << Case.name;
        const auto pStatus = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(m_Loop.published()[1]);
        ASSERT_NE(pStatus, nullptr) << Case.name;
        EXPECT_EQ(pStatus->getText(), qtTrId("player_trade_select_player_to_trade")) << Case.name;
        EXPECT_EQ(pStatus->getColor(), QColor(240, 240, 240)) << Case.name;

        // The offer is gone: choosing a proper partner now does nothing.
        m_Loop.clearPublished();
        route(chosenCreature(OtherPlayerId));
        EXPECT_TRUE(m_Loop.published().empty()) << Case.name;
        EXPECT_TRUE(m_Sent.empty()) << Case.name;
    }
}

TEST_F(PlayerTradeGameActionHandlerTest, ChoicesWithoutOfferAndOtherActionsAreIgnored)
{
    route(chosenCreature(OtherPlayerId));
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::Use));
    m_Handler.handleGameAction(nullptr);
    EXPECT_TRUE(m_Loop.published().empty());
    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
