#include "support/tutorialrecorder/tutorialrecording.h"

#include "game/gameservergamesessionmetainfo.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/recorder/clientsessiondumprecorder.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace norva::test
{

namespace
{

namespace pb = norva::protobuf::protocol;

// The recorded character, whom the tutorial session shows with the player's name.
const QString NewcomerName = QStringLiteral("Newcomer");

// The server log's channel id, which the hint shows while the character walks.
constexpr int ServerLogChannel = 131070;

QJsonObject progressHint(const char* Text)
{
    return QJsonObject{{"type", "TUTORIAL_PROGRESS"}, {"tutorialprogress", QString::fromLatin1(Text)}};
}

// The look the local world gives every character, whatever its sex: the player's outfit of its
// default map in a creature's colours without add-ons. The tutorial dresses the player in it too,
// so that its figure is the one the character list and the world show.
QJsonObject worldOutfit()
{
    const TLocalWorldCreature Creature;
    return QJsonObject{{"id", static_cast<int>(TLocalWorldMapDescription::makeDefault().playerOutfit)},
                       {"head", Creature.colours[0]},
                       {"torso", Creature.colours[1]},
                       {"legs", Creature.colours[2]},
                       {"detail", Creature.colours[3]},
                       {"addons", Creature.addons}};
}

class TTutorialRecording : public TLocalWorldClientLink
{
public:
    // The recording, or empty when a step failed (Error names it).
    // WalkEnd is the time of the walk's last message; a ping's answer follows it, so the
    // recording goes on past it.
    QByteArray record(std::int64_t& WalkStart, std::int64_t& WalkEnd, QString& Error)
    {
        TLocalWorldDescription World;
        // The newcomer as every character begins the tutorial: level 1 without a vocation, as the
        // accounts' tutorial characters are, so that the replay shows the player's own level,
        // hit points and mana.
        TLocalWorldCharacterDefinition Newcomer;
        Newcomer.name = NewcomerName;
        Newcomer.id = World.playerCreatureId;
        Newcomer.level = 1;
        Newcomer.vocation = 0;
        World.characters = {Newcomer};
        TLocalWorldServer Server(TLocalWorldRsaKey::forThisProgram(), World);
        if (!Server.listen(QHostAddress::LocalHost))
        {
            Error = QStringLiteral("the local world cannot listen");
            return {};
        }
        auto pDescription = std::make_shared<norva::game::TGameserverGameSessionMetaInfo>();
        norva::authentication::TGameserverLoginRequestData& Data = pDescription->startData;
        Data.password = QStringLiteral("player");
        Data.sessionKey = World.sessionKey;
        Data.character.characterName = NewcomerName;
        Data.character.worldName = World.worldName;
        Data.character.protectedAddress = QStringLiteral("127.0.0.1");
        Data.character.protectedPort = Server.getPort();
        Data.character.unprotectedAddress = QStringLiteral("127.0.0.1");
        Data.character.unprotectedPort = Server.getPort();

        auto pRecorder = std::make_shared<norva::sessiondump::TClientSessiondumpRecorder>(
            std::weak_ptr<norva::game::IGameSession>());
        pRecorder->start(pDescription);
        const QDateTime Began = QDateTime::currentDateTimeUtc();
        // The recording's times count from here.
        QElapsedTimer Clock;
        Clock.start();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage, pRecorder.get(),
                         &norva::sessiondump::TClientSessiondumpRecorder::handleAnyMessage);
        // The recorder, connected first, has stamped each message with its recording time.
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<pb::GameserverMessage>& pMessage)
                         {
                             Skills |= pMessage->message_type() == pb::GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS;
                             LastMessage = std::max<std::int64_t>(LastMessage, pMessage->meta_data().timestamp());
                         });
        buildPipeline();
        controller->connectToGameserver(Data);
        if (!loggedIn())
        {
            Error = QStringLiteral("the login failed");
            return {};
        }
        queue->sendEnterWorld(pb::GameclientMessageEnterWorld());
        if (!norva::test::waitWithEvents([&] { return Skills; }, 10000))
        {
            Error = QStringLiteral("the character did not enter the world");
            return {};
        }
        QTest::qWait(800);

        QSignalSpy Walked(&Server, &TLocalWorldServer::pathWalked);
        WalkStart = Clock.elapsed();
        pb::GameclientMessageGoPath Path;
        for (const pb::STEP_DIRECTION Step : {pb::STEP_DIRECTION_EAST, pb::STEP_DIRECTION_EAST, pb::STEP_DIRECTION_EAST,
                                              pb::STEP_DIRECTION_EAST, pb::STEP_DIRECTION_SOUTH})
        {
            Path.add_steps(Step);
        }
        queue->sendGoPath(Path);
        if (!Walked.wait(10000))
        {
            Error = QStringLiteral("the character did not walk its path");
            return {};
        }
        QTest::qWait(300);
        WalkEnd = LastMessage;
        // The game server's welcome hint (TutorialHint 2), which opens the hint dialog.
        if (Server.getSessions().empty())
        {
            Error = QStringLiteral("the world lost the character's session");
            return {};
        }
        Server.sendMessages(*Server.getSessions().front(), {QByteArray::fromHex("dc02")});
        if (!norva::test::waitWithEvents([&] { return LastMessage > WalkEnd; }, 5000))
        {
            Error = QStringLiteral("the welcome hint did not arrive");
            return {};
        }
        const std::int64_t Before = LastMessage;
        queue->sendPing(pb::GameclientMessagePing());
        if (!norva::test::waitWithEvents([&] { return LastMessage > Before; }, 5000))
        {
            Error = QStringLiteral("the world did not answer the ping");
            return {};
        }
        QTest::qWait(200);
        return stampStartTime(pRecorder->recording(), Began);
    }

private:
    // The tutorial is shorter than the recorder's key-point interval, so the recorder leaves the
    // recording's start time open (0, the Unix epoch). A recording of a real session names the
    // wall-clock time it began; the tutorial names the time its recording began.
    static QByteArray stampStartTime(QByteArray Dump, const QDateTime& Began)
    {
        // "dmp", the metadata length (2), version (2), client version (4), encoding (1), asset
        // version (4), then the start time in whole seconds, little-endian.
        constexpr int StartTimeOffset = 16;
        if (Dump.size() < StartTimeOffset + 4 || qFromLittleEndian<quint32>(Dump.constData() + StartTimeOffset) != 0)
            return Dump;
        qToLittleEndian<quint32>(static_cast<quint32>(Began.toSecsSinceEpoch()), Dump.data() + StartTimeOffset);
        return Dump;
    }

    // The recording time of the latest server message.
    std::int64_t LastMessage = 0;
    // The character's skills arrived: it stands in the world.
    bool Skills = false;
};

} // namespace

QJsonDocument localWorldTutorialHints(std::int64_t WalkStart, std::int64_t WalkEnd)
{
    QJsonObject Actions;
    Actions.insert(QStringLiteral("0"), QJsonArray{progressHint("TutorialStart")});
    // Before the recorded walk the player walks up to the wall beside it, which the tutorial marks:
    // a click on a wall walks up to it.
    const TLocalWorldPosition Wall = TLocalWorldMapDescription::makeDefault().walls.back();
    const QJsonObject WalkToTheWall{
        {"type", "CONDITION"},
        {"conditiontype", "AUTOWALK"},
        {"conditiondata", QJsonObject{{"coordinate", QJsonObject{{"x", Wall.x}, {"y", Wall.y}, {"z", Wall.z}}},
                                      {"texthint", QJsonObject{{"text", "Click the wall to walk up to it."},
                                                               {"textanchor", "topCenter"},
                                                               {"border", true}}}}}};
    Actions.insert(QString::number(WalkStart),
                   QJsonArray{QJsonObject{{"type", "SWITCH_CHANNEL"}, {"channelid", ServerLogChannel}}, WalkToTheWall});
    Actions.insert(QString::number(WalkEnd), QJsonArray{progressHint("TutorialEnd")});
    return QJsonDocument(QJsonObject{{"outfit", QJsonObject{{"male", worldOutfit()}, {"female", worldOutfit()}}},
                                     {"actions", Actions}});
}

TLocalWorldTutorial recordLocalWorldTutorial()
{
    TLocalWorldTutorial Tutorial;
    std::int64_t WalkStart = 0;
    std::int64_t WalkEnd = 0;
    TTutorialRecording Recording;
    Tutorial.dump = Recording.record(WalkStart, WalkEnd, Tutorial.error);
    if (Tutorial.dump.isEmpty())
    {
        return Tutorial;
    }
    Tutorial.end = WalkEnd;
    Tutorial.hints = localWorldTutorialHints(std::min(WalkStart, WalkEnd), WalkEnd);
    return Tutorial;
}

} // namespace norva::test
