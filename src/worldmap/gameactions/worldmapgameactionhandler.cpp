#include "worldmap/gameactions/worldmapgameactionhandler.h"

#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameactioncontext.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"

namespace norva::worldmap
{

namespace
{

namespace pb = norva::protobuf::protocol;

bool isSameField(const pb::ObjectPosition& First, const pb::ObjectPosition& Second)
{
    return First.has_worldmap_position() && Second.has_worldmap_position() &&
           First.worldmap_position().coordinate().SerializeAsString() ==
               Second.worldmap_position().coordinate().SerializeAsString();
}

} // namespace

TWorldMapGameActionHandler::TWorldMapGameActionHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == input::GameActionType::MoveObject)
    {
        handleMoveObjectGameAction(std::static_pointer_cast<input::TGameActionMoveObject>(pGameAction));
    }
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<input::TGameActionMoveObject> pGameActionMoveObject)
{
    const auto& pDestination = pGameActionMoveObject->getDestination();
    if (!pDestination || pDestination->getContextType() != input::IGameActionContext::LocationWorldMapCoordinate)
    {
        return;
    }
    pb::GameclientMessageMoveObject Message;
    Message.set_count(pGameActionMoveObject->getCount());
    m_pContextHelper->fillObjectPosition(pDestination, *Message.mutable_destination_position());
    m_pContextHelper->fillObjectPosition(pGameActionMoveObject->getSource(), *Message.mutable_source_position());
    m_pContextHelper->fillObjectIdentifier(pGameActionMoveObject->getObject(), *Message.mutable_object_identifier());
    if (isSameField(Message.source_position(), Message.destination_position()))
    {
        return;
    }
    emit sendMoveObject(Message);
}

} // namespace norva::worldmap

#include "moc_worldmapgameactionhandler.cpp"
