#include "input/usewithgameactionhandler.h"

#include "input/actions/gameactionstarttargetselection.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuseoncreature.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/igameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <utility>

namespace norva::input
{

namespace
{

namespace pb = norva::protobuf::protocol;

// The locations a use of one object on another can name as its target: a slot of the inventory
// or of a container, one object of a field's stack, an entry of the depot search.
bool isUsableTargetLocation(const std::shared_ptr<IGameActionContext>& pLocation)
{
    switch (pLocation->getContextType())
    {
    case IGameActionContext::LocationInventory:
    case IGameActionContext::LocationContainerWithSlot:
    case IGameActionContext::LocationWorldMapCoordinateWithStackPosition:
    case IGameActionContext::LocationDepotSearchDepotItem:
    case IGameActionContext::LocationDepotSearchInboxItem:
        return true;
    default:
        return false;
    }
}

} // namespace

TUseWithGameActionHandler::TUseWithGameActionHandler(
    std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TUseWithGameActionHandler::~TUseWithGameActionHandler() = default;

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::UseWith:
        if (const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction))
        {
            handleUseWith(pUseWith);
        }
        return;
    case GameActionType::UseOnCreature:
        handleUseOnCreature(pGameAction);
        return;
    case GameActionType::TargetSelected:
        handleTargetSelected(pGameAction);
        return;
    default:
        return;
    }
}

void TUseWithGameActionHandler::handleUseWith(const std::shared_ptr<TGameActionUseWith>& pUseWith)
{
    if (pUseWith->getTargetLocation() && pUseWith->getTargetObject())
    {
        if (!isUsableTargetLocation(pUseWith->getTargetLocation()))
        {
            return;
        }
        pb::GameclientMessageUseTwoObjects Message;
        m_pContextHelper->fillObjectPosition(pUseWith->getLocation(), *Message.mutable_source_position());
        m_pContextHelper->fillObjectIdentifier(pUseWith->getObject(), *Message.mutable_source_identifier());
        m_pContextHelper->fillObjectPosition(pUseWith->getTargetLocation(), *Message.mutable_target_position());
        m_pContextHelper->fillObjectIdentifier(pUseWith->getTargetObject(), *Message.mutable_target_identifier());
        emit sendUseTwoObjects(Message);
        return;
    }
    m_pPendingUseWithAction = pUseWith;
    emit publishGameAction(std::make_shared<TGameActionStartTargetSelection>());
}

void TUseWithGameActionHandler::handleUseOnCreature(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pUseOnCreature = std::dynamic_pointer_cast<TGameActionUseOnCreature>(pGameAction);
    if (!pUseOnCreature)
    {
        return;
    }
    pb::GameclientMessageUseOnCreature Message;
    m_pContextHelper->fillObjectPosition(pUseOnCreature->getLocation(), *Message.mutable_object_position());
    m_pContextHelper->fillObjectIdentifier(pUseOnCreature->getObject(), *Message.mutable_object_identifier());
    Message.set_creature_id(pUseOnCreature->getCreatureID());
    emit sendUseOnCreature(Message);
}

void TUseWithGameActionHandler::handleTargetSelected(const std::shared_ptr<IGameAction>& pGameAction)
{
    const auto pTarget = std::dynamic_pointer_cast<TGameActionTargetSelected>(pGameAction);
    if (!pTarget)
    {
        return;
    }
    // Taken out before anything is published: the completed action comes back through the router
    // to a handler that waits for nothing.
    const std::shared_ptr<TGameActionUseWith> pPending = std::exchange(m_pPendingUseWithAction, nullptr);
    if (!pPending)
    {
        return;
    }
    const std::shared_ptr<IGameActionContext>& pTargetObject = pTarget->getObject();
    if (pTargetObject && pTargetObject->getContextType() == IGameActionContext::ObjectCreature)
    {
        const auto& Creature = static_cast<const TObjectCreatureGameActionContext&>(*pTargetObject);
        emit publishGameAction(std::make_shared<TGameActionUseOnCreature>(
            pPending->getLocation(), pPending->getObject(), Creature.getCreatureID()));
        return;
    }
    pPending->setTarget(pTarget->getLocation(), pTargetObject);
    emit publishGameAction(pPending);
}

} // namespace norva::input

#include "moc_usewithgameactionhandler.cpp"
