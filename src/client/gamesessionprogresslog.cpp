#include "client/gamesessionprogresslog.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "protocol/protocolmessagequeue.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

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

QString describeFullMap(const norva::worldmap::TWorldMapCoordinate& Position,
                        const norva::worldmap::TWorldMapStorage& Storage)
{
    const norva::worldmap::TWorldMapCuboid Volume = Storage.getStoredVolume();
    int FieldsWithThings = 0;
    for (const auto& Entry : Storage.getFieldsInCuboid(Volume))
    {
        FieldsWithThings += Entry.second && !Entry.second->isEmpty();
    }
    const auto Creatures = Storage.getCreaturesInCuboid(Volume).size();
    return QStringLiteral("Full map at %1: %2 fields with things, %3 creatures")
        .arg(position(Position.getX(), Position.getY(), Position.getZ()))
        .arg(FieldsWithThings)
        .arg(Creatures);
}

void logGameSessionProgress(norva::game::IGameSession& Session, norva::protocol::TProtocolMessageQueue& Queue,
                            EPlayerCreatureLogging PlayerCreature)
{
    using norva::game::IGameSession;
    QObject::connect(&Session, &IGameSession::gameLoginSuccessful, &Session,
                     [] { qInfo() << "Logged in to the game world"; });
    QObject::connect(&Session, &IGameSession::worldEntered, &Session, [] { qInfo() << "Entered the game world"; });
    // The server confirms a logout the player asked for before it closes the connection, which the
    // connection then reports as closed by the remote host.
    QObject::connect(&Session, &IGameSession::sessionEndInformation, &Session,
                     [](norva::game::ESessionEndInformation Reason)
                     {
                         if (Reason == norva::game::ESessionEndInformation::SessionEndInformationConfirmQuitGame)
                         {
                             qInfo() << "Logged out of the game world as the player asked";
                         }
                     });
    // Connected after the session's own wiring, so the world map has taken the map already.
    QObject::connect(&Queue, &norva::protocol::TProtocolMessageQueue::receivedFullMapMessage, &Session,
                     [&Session](const pb::GameserverMessageFullMap& Message)
                     {
                         const auto pStorage = Session.getWorldMapStorage();
                         if (!pStorage)
                         {
                             return;
                         }
                         const pb::Coordinate& Centre = Message.position();
                         const norva::worldmap::TWorldMapCoordinate Position(
                             static_cast<int>(Centre.x()), static_cast<int>(Centre.y()), static_cast<int>(Centre.z()));
                         qInfo().noquote() << describeFullMap(Position, *pStorage);
                     });
    if (PlayerCreature == EPlayerCreatureLogging::WhenNamedByPlayerData)
    {
        // Connected after the session's own wiring, so the session has named the creature already;
        // the data arrive again with every update, the line comes once per creature.
        auto pLogged = std::make_shared<std::weak_ptr<norva::creatures::TCreature>>();
        QObject::connect(&Queue, &norva::protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage, &Session,
                         [&Session, pLogged]
                         {
                             const auto pCreatures = Session.getCreatureStorage();
                             const auto pCreature = pCreatures ? pCreatures->getPlayer() : nullptr;
                             if (!pCreature || pLogged->lock() == pCreature)
                             {
                                 return;
                             }
                             *pLogged = pCreature;
                             qInfo().noquote() << "Player creature" << pCreature->getDisplayName();
                         });
        return;
    }
    QObject::connect(&Session, &IGameSession::playerCreatureAddedToCreatureStorage, &Session,
                     [](const std::weak_ptr<norva::creatures::TCreature>& pPlayer)
                     {
                         // The creature is announced as it is made, before the map places it.
                         if (const auto pCreature = pPlayer.lock())
                         {
                             qInfo().noquote() << "Player creature" << pCreature->getDisplayName();
                         }
                     });
}

} // namespace norva::client
