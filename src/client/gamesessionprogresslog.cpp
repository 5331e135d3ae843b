#include "client/gamesessionprogresslog.h"

#include "creatures/creature.h"
#include "game/session/igamesession.h"
#include "protocol/protocolmessagequeue.h"
#include "worldmap/worldmapcoordinate.h"

#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

#include <QtGlobal>

namespace norva::client
{

namespace pb = norva::protobuf::protocol;

namespace
{

QString position(int X, int Y, int Z)
{
    return QStringLiteral("[%1,%2,%3]").arg(X).arg(Y).arg(Z);
}

} // namespace

QString describeFullMap(const pb::GameserverMessageFullMap& Message)
{
    pb::MapFields Unpacked;
    const pb::MapFieldData& Data = Message.map_area().field_data();
    const pb::MapFields* pFields = &Data.fields();
    if (Data.has_serialized_fields())
    {
        Unpacked.ParseFromString(Data.serialized_fields());
        pFields = &Unpacked;
    }
    int FieldsWithThings = 0;
    int Creatures = 0;
    for (const pb::MapField& Field : pFields->fields())
    {
        FieldsWithThings += Field.appearance_instances_size() > 0;
        for (const pb::AppearanceInstance& Instance : Field.appearance_instances())
        {
            Creatures += Instance.HasExtension(pb::creature_data);
        }
    }
    const pb::Coordinate& Centre = Message.position();
    return QStringLiteral("Full map at %1: %2 fields with things, %3 creatures")
        .arg(position(static_cast<int>(Centre.x()), static_cast<int>(Centre.y()), static_cast<int>(Centre.z())))
        .arg(FieldsWithThings)
        .arg(Creatures);
}

void logGameSessionProgress(norva::game::IGameSession& Session, norva::protocol::TProtocolMessageQueue& Queue)
{
    using norva::game::IGameSession;
    QObject::connect(&Session, &IGameSession::gameLoginSuccessful, &Session,
                     [] { qInfo() << "Logged in to the game world"; });
    QObject::connect(&Session, &IGameSession::worldEntered, &Session, [] { qInfo() << "Entered the game world"; });
    QObject::connect(&Queue, &norva::protocol::TProtocolMessageQueue::receivedFullMapMessage, &Session,
                     [](const pb::GameserverMessageFullMap& Message)
                     { qInfo().noquote() << describeFullMap(Message); });
    QObject::connect(&Session, &IGameSession::playerCreatureAddedToCreatureStorage, &Session,
                     [](const std::weak_ptr<norva::creatures::TCreature>& pPlayer)
                     {
                         if (const auto pCreature = pPlayer.lock())
                         {
                             const norva::worldmap::TWorldMapCoordinate At = pCreature->getPosition();
                             qInfo().noquote() << "Player creature" << pCreature->getDisplayName() << "at"
                                               << position(At.getX(), At.getY(), At.getZ());
                         }
                     });
}

} // namespace norva::client
