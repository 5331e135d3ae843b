#include "trade/gameactions/playertradegameactionhandler.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "input/actions/gameactionplayertradeitem.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionstarttargetselection.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <QColor>
#include <QString>

#include <utility>

namespace norva::trade
{

namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::input::IGameActionContext;

// The colour of the handlers' refusals on the status line.
const QColor RefusalColor(240, 240, 240);

} // namespace

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pContextHelper(std::move(pContextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::PlayerTradeItem:
        if (const auto pOffer = std::dynamic_pointer_cast<norva::input::TGameActionPlayerTradeItem>(pGameAction))
        {
            handleOffer(pOffer);
        }
        return;
    case GameActionType::TargetSelected:
        handleTargetSelected(pGameAction);
        return;
    default:
        return;
    }
}

void TPlayerTradeGameActionHandler::handleOffer(const std::shared_ptr<norva::input::TGameActionPlayerTradeItem>& pOffer)
{
    if (pOffer->getCreatureID() != 0)
    {
        pb::GameclientMessageTradeObject Message;
        m_pContextHelper->fillObjectPosition(pOffer->getLocation(), *Message.mutable_object_position());
        m_pContextHelper->fillObjectIdentifier(pOffer->getObject(), *Message.mutable_object_identifier());
        Message.set_creature_id(pOffer->getCreatureID());
        emit sendTradeObject(Message);
        return;
    }
    m_pPendingTradeAction = pOffer;
    emit publishGameAction(std::make_shared<norva::input::TGameActionStartTargetSelection>());
}

void TPlayerTradeGameActionHandler::handleTargetSelected(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto pTarget = std::dynamic_pointer_cast<norva::input::TGameActionTargetSelected>(pGameAction);
    if (!pTarget)
    {
        return;
    }
    // Whatever was chosen ends the offer; a refused choice has to start it again.
    const std::shared_ptr<norva::input::TGameActionPlayerTradeItem> pPending =
        std::exchange(m_pPendingTradeAction, nullptr);
    if (!pPending)
    {
        return;
    }
    const std::shared_ptr<IGameActionContext>& pTargetObject = pTarget->getObject();
    if (pTargetObject && pTargetObject->getContextType() == IGameActionContext::ObjectCreature)
    {
        const std::uint32_t CreatureId =
            static_cast<const norva::input::TObjectCreatureGameActionContext&>(*pTargetObject).getCreatureID();
        if (isTradePartner(CreatureId))
        {
            emit publishGameAction(std::make_shared<norva::input::TGameActionPlayerTradeItem>(
                pPending->getLocation(), pPending->getObject(), CreatureId));
            return;
        }
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionSetStatusLine>(
        qtTrId("player_trade_select_player_to_trade"), RefusalColor));
}

bool TPlayerTradeGameActionHandler::isTradePartner(std::uint32_t CreatureId) const
{
    const std::shared_ptr<norva::creatures::TCreature> pCreature = m_pCreatureStorage->getCreature(CreatureId);
    return pCreature && pCreature->isPlayer() && CreatureId != m_pCreatureStorage->getPlayerId();
}

} // namespace norva::trade

#include "moc_playertradegameactionhandler.cpp"
