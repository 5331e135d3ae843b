#include "support/gameserver/localworld/localworldserver.h"

#include "support/gameserver/localworld/localworldcontainers.h"

#include "support/gameserver/gameserverpacketbuilder.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldpremium.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTcpSocket>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

namespace norva::test
{

namespace
{

// The session-end reason of a character taken over by another sign-in.
constexpr uint8_t SessionEndTakeover = 2;

// How the server names the walking requests of the world's own game in its output.
QString describeWalking(const QByteArray& Message)
{
    static const char* const StepNames[] = {"north",      "east",       "south",      "west",      "stop",
                                            "north-east", "south-east", "south-west", "north-west"};
    static const char* const PathNames[] = {"?", "E", "NE", "N", "NW", "W", "SW", "S", "SE"};
    const auto Opcode = static_cast<uint8_t>(Message.at(0));
    if (Opcode == clientopcodes::Stop)
    {
        return QStringLiteral("client stop");
    }
    if (Opcode >= clientopcodes::GoNorth && Opcode <= clientopcodes::GoNorthWest)
    {
        return QStringLiteral("client step %1").arg(QLatin1String(StepNames[Opcode - clientopcodes::GoNorth]));
    }
    if (Opcode == clientopcodes::GoPath && Message.size() >= 2)
    {
        QString Line = QStringLiteral("client path");
        for (int Index = 2; Index < Message.size(); ++Index)
        {
            const auto Step = static_cast<uint8_t>(Message.at(Index));
            Line += QStringLiteral(" ") + QLatin1String(Step <= 8 ? PathNames[Step] : "?");
        }
        return Line;
    }
    return QString();
}

// What a character keeps from one session to its next: its experience with its level, its gold
// in the bank and carried, the field it stood on and the way it faced, and its hit points and mana.
struct TKeptProgress
{
    uint64_t experience = 0;
    uint16_t level = 0;
    uint8_t levelPercent = 0;
    uint64_t bankGold = 0;
    uint64_t inventoryGold = 0;
    TLocalWorldPosition position;
    uint8_t direction = 0;
    uint16_t hitPoints = 0;
    uint16_t mana = 0;
};

// The world's line of the free capacity the character is told, with what its weight follows from.
QString freeCapacityLine(const TLocalWorldCharacter& Character)
{
    return QStringLiteral("sent free capacity %1 of %2, carrying %3")
        .arg(Character.freeCapacity)
        .arg(Character.capacity)
        .arg(Character.carriedWeight());
}

} // namespace

bool TLocalWorldDescription::fromJson(const QByteArray& Json, TLocalWorldDescription& Description, QString& Error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(Json, &parseError);
    if (!document.isObject())
    {
        Error = QStringLiteral("the world description is not a JSON object: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject object = document.object();
    TLocalWorldDescription world;
    world.worldName = object.value(QStringLiteral("name")).toString(world.worldName);
    world.playerCreatureId = static_cast<uint32_t>(
        object.value(QStringLiteral("playerCreatureId")).toDouble(static_cast<double>(world.playerCreatureId)));
    world.beatDuration = static_cast<uint16_t>(object.value(QStringLiteral("beatDuration")).toInt(world.beatDuration));
    world.worldType = static_cast<uint8_t>(object.value(QStringLiteral("worldType")).toInt(world.worldType));
    world.tournamentType =
        static_cast<uint8_t>(object.value(QStringLiteral("tournamentType")).toInt(world.tournamentType));
    world.tournamentFactorPercent = static_cast<uint8_t>(
        object.value(QStringLiteral("tournamentFactorPercent")).toInt(world.tournamentFactorPercent));
    world.streamCompression = object.value(QStringLiteral("streamCompression")).toBool(world.streamCompression);
    world.sessionKey = object.value(QStringLiteral("sessionKey")).toString(world.sessionKey);
    world.storeImagesUrl = object.value(QStringLiteral("storeImagesUrl")).toString(world.storeImagesUrl);
    world.storeOpensOnEntry = object.value(QStringLiteral("storeOpensOnEntry")).toBool(world.storeOpensOnEntry);
    world.newsNoticeType = static_cast<uint32_t>(
        object.value(QStringLiteral("newsNoticeType")).toDouble(static_cast<double>(world.newsNoticeType)));
    if (object.contains(QStringLiteral("map")) &&
        !TLocalWorldMapDescription::fromJson(object.value(QStringLiteral("map")).toObject(), world.map, Error))
    {
        Error = QStringLiteral("the world description's map: %1").arg(Error);
        return false;
    }
    if (world.worldName.isEmpty())
    {
        Error = QStringLiteral("the world description has an empty name");
        return false;
    }
    Description = world;
    return true;
}

TLocalWorldServer::TLocalWorldServer(TLocalWorldRsaKey Key, TLocalWorldDescription World)
    : TLocalWorldServer(std::move(Key), std::move(World), makeLocalWorldFeatures())
{
}

TLocalWorldServer::TLocalWorldServer(TLocalWorldRsaKey Key, TLocalWorldDescription World,
                                     std::vector<std::unique_ptr<TLocalWorldFeature>> Features)
    : m_Key(std::move(Key))
    , m_World(std::move(World))
    , m_Features(std::move(Features))
    , m_Dispatch(m_Features, getServerClientOpcodes())
{
    connect(&m_Server, &QTcpServer::newConnection, this, &TLocalWorldServer::onNewConnection);
}

std::vector<uint8_t> TLocalWorldServer::getServerClientOpcodes()
{
    namespace op = clientopcodes;
    return {op::Login,
            op::SecondaryLogin,
            op::EnterWorld,
            op::QuitGame,
            op::Ping,
            op::PingBack,
            op::ConnectionPingBack,
            op::AnswerModalDialog,
            op::GoPath,
            op::GoNorth,
            op::GoEast,
            op::GoSouth,
            op::GoWest,
            op::Stop,
            op::GoNorthEast,
            op::GoSouthEast,
            op::GoSouthWest,
            op::GoNorthWest};
}

void TLocalWorldServer::writeLog(const QString& Line)
{
    emit logLine(Line);
}

TLocalWorldServer::~TLocalWorldServer() = default;

bool TLocalWorldServer::listen(const QHostAddress& Address, quint16 Port)
{
    return m_Server.listen(Address, Port);
}

QUrl TLocalWorldServer::getUrl() const
{
    return QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(getPort()));
}

QByteArray TLocalWorldServer::loginChallengeMessage(uint32_t FirstValue, uint8_t SecondValue)
{
    return TWireBuilder().u8(serveropcodes::LoginChallenge).u32(FirstValue).u8(SecondValue).data();
}

QByteArray TLocalWorldServer::loginSuccessMessage(const TLocalWorldDescription& World, uint32_t PlayerId)
{
    TWireBuilder message;
    message.u8(serveropcodes::LoginSuccess)
        .u32(PlayerId)
        .u16(World.beatDuration)
        .fixedPoint(World.speedFactor)
        .fixedPoint(World.speedOffset)
        .fixedPoint(World.speedConstant)
        .boolean(true)
        .boolean(true)
        .boolean(false)
        .str16(World.storeImagesUrl)
        .u16(World.storeValue)
        .u8(World.worldType)
        .u8(World.tournamentType);
    // A tournament world follows its type with the tournament's value and its factor in percent;
    // a world without tournaments sends nothing more.
    if (World.tournamentType != 0)
    {
        message.u32(0).u8(World.tournamentFactorPercent);
    }
    return message.data();
}

QByteArray TLocalWorldServer::loginErrorMessage(const QString& Text)
{
    return TWireBuilder().u8(serveropcodes::LoginError).str16(Text).data();
}

QByteArray TLocalWorldServer::pendingStateEnteredMessage()
{
    return TWireBuilder().u8(serveropcodes::PendingStateEntered).data();
}

QByteArray TLocalWorldServer::worldEnteredMessage()
{
    return TWireBuilder().u8(serveropcodes::WorldEntered).data();
}

QByteArray TLocalWorldServer::readyForSecondaryConnectionMessage(const QString& Token)
{
    return TWireBuilder().u8(serveropcodes::ReadyForSecondaryConnection).str16(Token).data();
}

void TLocalWorldServer::sendReadyForSecondaryConnection(TSession& Session, const QString& Token)
{
    m_SecondaryToken = Token;
    sendMessages(Session, {readyForSecondaryConnectionMessage(Token)});
}

QByteArray TLocalWorldServer::showModalDialogMessage(const TLocalWorldModalDialog& Dialog)
{
    TWireBuilder Builder;
    Builder.u8(serveropcodes::ShowModalDialog).u32(Dialog.dialogId).str16(Dialog.title).str16(Dialog.text);
    for (const auto* pEntries : {&Dialog.buttons, &Dialog.choices})
    {
        Builder.u8(static_cast<uint32_t>(pEntries->size()));
        for (const TLocalWorldModalDialog::TEntry& Entry : *pEntries)
        {
            Builder.str16(Entry.label).u8(Entry.id);
        }
    }
    return Builder.u8(Dialog.enterButton).u8(Dialog.escapeButton).boolean(Dialog.priority).data();
}

void TLocalWorldServer::showModalDialog(TSession& Session, const TLocalWorldModalDialog& Dialog)
{
    sendMessages(Session, {showModalDialogMessage(Dialog)});
}

QByteArray TLocalWorldServer::pingBackMessage()
{
    return TWireBuilder().u8(serveropcodes::PingBack).data();
}

QByteArray TLocalWorldServer::deadMessage()
{
    // The death kind, the fair-fight factor (only after kind 0), the blessing flag.
    return TWireBuilder().u8(serveropcodes::Dead).u8(0).u8(100).boolean(false).data();
}

void TLocalWorldServer::onNewConnection()
{
    while (QTcpSocket* socket = m_Server.nextPendingConnection())
    {
        auto session = std::make_unique<TSession>();
        session->packets = std::make_unique<TGameServerPacketBuilder>();
        TSession* raw = session.get();
        m_Sessions.push_back(std::move(session));
        auto* connection = new TTestGameServerConnection(socket, this);
        raw->connection = connection;
        connect(connection, &TTestGameServerConnection::connectionLineReceived, this,
                [this, connection](const QByteArray& Line)
                {
                    if (TSession* found = findSession(connection))
                    {
                        onConnectionLine(*found, Line);
                    }
                });
        connect(connection, &TTestGameServerConnection::frameReceived, this,
                [this, connection](const TTestGameServerConnection::TFrame& Frame)
                {
                    if (TSession* found = findSession(connection))
                    {
                        onFrame(*found, Frame);
                    }
                });
        connect(connection, &TTestGameServerConnection::disconnected, this,
                [this, connection]
                {
                    if (TSession* found = findSession(connection))
                    {
                        endFeatures(*found);
                    }
                });
        // Bytes that came with the connection were read before the signals were connected.
        if (connection->hasConnectionLine())
        {
            onConnectionLine(*raw, connection->getConnectionLine());
            for (const auto& frame : connection->getFrames())
            {
                onFrame(*raw, frame);
            }
        }
        emit sessionStarted();
    }
}

TLocalWorldServer::TSession* TLocalWorldServer::findSession(TTestGameServerConnection* Connection) const
{
    for (const auto& session : m_Sessions)
    {
        if (session->connection == Connection)
        {
            return session.get();
        }
    }
    return nullptr;
}

void TLocalWorldServer::onConnectionLine(TSession& Session, const QByteArray& Line)
{
    if (QString::fromLocal8Bit(Line) != m_World.worldName)
    {
        closeSession(Session, QStringLiteral("unknown world \"%1\"").arg(QString::fromLocal8Bit(Line)));
        return;
    }
    sendChallenge(Session);
}

void TLocalWorldServer::sendChallenge(TSession& Session)
{
    Session.challengeFirstValue = QRandomGenerator::system()->generate();
    Session.challengeSecondValue = static_cast<uint8_t>(QRandomGenerator::system()->bounded(256));
    Session.challengeSent = true;
    Session.awaitingLogin = true;
    sendMessages(Session, {loginChallengeMessage(Session.challengeFirstValue, Session.challengeSecondValue)});
}

void TLocalWorldServer::sendMessages(TSession& Session, const std::vector<QByteArray>& Messages)
{
    QByteArray data;
    for (const QByteArray& message : Messages)
    {
        data.append(message);
    }
    TGameServerPacketBuilder::TPacket packet;
    packet.messageData = data;
    if (Session.loggedIn)
    {
        packet.sequenceNumber = Session.nextSequenceNumber++;
        packet.encrypt = true;
        packet.compression = m_World.streamCompression ? TGameServerPacketBuilder::CompressionStream
                                                       : TGameServerPacketBuilder::CompressionSingle;
    }
    Session.connection->send(Session.packets->buildFrame(packet));
    // Whatever changed the carried gold or the coins, the next messages show them as one figure.
    if (Session.isInWorld() && !Session.settlingGold)
    {
        Session.settlingGold = true;
        const std::vector<QByteArray> Settled = TLocalWorldContainers::settleCarriedGold(Session);
        if (!Settled.empty())
        {
            sendMessages(Session, Settled);
        }
        // Whatever changed what the character carries (a move, a purchase, a pick-up, a drop, a
        // trade), its free capacity follows the carried weight.
        TLocalWorldCharacter& Character = *Session.character;
        const uint32_t FreeCapacity = Character.freeCapacityNow();
        if (Session.game && FreeCapacity != Character.freeCapacity)
        {
            Character.freeCapacity = FreeCapacity;
            writeLog(freeCapacityLine(Character));
            sendMessages(Session, {Session.game->playerDataCurrent()});
        }
        Session.settlingGold = false;
    }
}

void TLocalWorldServer::sendRaw(TSession& Session, const QByteArray& Bytes)
{
    Session.connection->send(Bytes);
}

void TLocalWorldServer::onFrame(TSession& Session, const TTestGameServerConnection::TFrame& Frame)
{
    if (!Session.closeReason.isEmpty())
    {
        return;
    }
    Session.frames.push_back(Frame);
    try
    {
        // The logins go out plain, also when they answer a challenge on an encrypted link.
        const auto firstByte = Frame.payload.isEmpty() ? 0 : static_cast<uint8_t>(Frame.payload.at(0));
        if (!Session.loggedIn || (Session.awaitingLogin && firstByte == clientopcodes::Login))
        {
            readLogin(Session, Frame.payload);
            return;
        }
        const QByteArray message = Session.packets->decryptClientPayload(Frame.payload);
        readClientMessage(Session, message);
    }
    catch (const std::exception& Error)
    {
        closeSession(Session, QStringLiteral("unreadable client packet of %1 bytes: %2")
                                  .arg(Frame.payload.size())
                                  .arg(QString::fromUtf8(Error.what())));
    }
}

void TLocalWorldServer::readLogin(TSession& Session, const QByteArray& Payload)
{
    TWireCursor cursor(Payload);
    const uint8_t opcode = cursor.u8();
    if (opcode == clientopcodes::SecondaryLogin && Session.challengeSent)
    {
        readSecondaryLogin(Session, Payload);
        return;
    }
    if (opcode != clientopcodes::Login || !Session.challengeSent)
    {
        closeSession(Session, QStringLiteral("expected a login, got opcode %1").arg(opcode));
        return;
    }
    TLocalWorldLogin login;
    login.clientType = cursor.u16();
    login.protocolVersion = cursor.u16();
    login.clientVersion = cursor.u32();
    login.clientVersionText = cursor.str16();
    login.contentVersion = cursor.u16();
    login.connectionType = cursor.u8();
    const QByteArray plain = m_Key.decryptBlock(cursor.bytes(TLocalWorldRsaKey::KEY_BYTES));
    if (!cursor.atEnd())
    {
        throw std::runtime_error("bytes after the login block");
    }
    TWireCursor block(plain);
    if (block.u8() != 0)
    {
        throw std::runtime_error("the login block does not start with 0; wrong key?");
    }
    login.xteaKey = block.bytes(16);
    block.u8();
    login.sessionKey = block.str16();
    login.characterName = block.str16();
    login.challengeFirstValue = block.u32();
    login.challengeSecondValue = block.u8();
    login.challengeMatches = login.challengeFirstValue == Session.challengeFirstValue &&
                             login.challengeSecondValue == Session.challengeSecondValue;
    m_Logins.push_back(login);

    // Everything after the login goes both ways encrypted with the client's key. A later login
    // on the same link changes the key; the deflate stream goes on.
    Session.packets->setXteaKey(login.xteaKey);
    if (!Session.loggedIn)
    {
        Session.packets->setDeflateMode(m_World.streamCompression);
    }
    Session.loggedIn = true;
    Session.awaitingLogin = false;
    emit loginReceived(login);

    if (!login.challengeMatches)
    {
        sendMessages(Session, {loginErrorMessage(QStringLiteral("The login challenge was not answered."))});
        closeSession(Session, QStringLiteral("wrong challenge"));
        return;
    }
    if (!m_World.sessionKey.isEmpty() && login.sessionKey != m_World.sessionKey)
    {
        sendMessages(Session, {loginErrorMessage(QStringLiteral("Your session has expired. Please log in again."))});
        closeSession(Session, QStringLiteral("wrong session key"));
        return;
    }
    if (!Session.game)
    {
        endEarlierSessionOf(Session, login.characterName);
        Session.character = enteringCharacter(login.characterName);
        Session.game = std::make_unique<TLocalWorldGame>(m_World.map, Session.character);
        if (othersInTheWorld(Session).empty())
        {
            m_FallenCreatures.clear();
        }
    }
    sendMessages(Session, {loginSuccessMessage(m_World, Session.character->creature.id), pendingStateEnteredMessage()});
}

void TLocalWorldServer::endEarlierSessionOf(const TSession& Session, const QString& CharacterName)
{
    for (const auto& pOther : m_Sessions)
    {
        if (pOther.get() == &Session || !pOther->loggedIn || !pOther->closeReason.isEmpty() || !pOther->character ||
            pOther->character->creature.name != CharacterName)
        {
            continue;
        }
        // One character plays in one place: the sign-in from another client takes it over, and
        // the earlier client is told so in words before its link ends.
        sendMessages(*pOther,
                     {TWireBuilder().u8(serveropcodes::SessionEndInformation).u8(SessionEndTakeover).data(),
                      loginErrorMessage(QStringLiteral("%1 was signed in from another client.").arg(CharacterName))});
        writeLog(QStringLiteral("%1 signed in again: the earlier session ends").arg(CharacterName));
        closeSession(*pOther, QStringLiteral("taken over by a later sign-in"));
    }
}

std::shared_ptr<TLocalWorldCharacter> TLocalWorldServer::enteringCharacter(const QString& Name)
{
    const auto Known = std::find_if(m_World.characters.begin(), m_World.characters.end(),
                                    [&Name](const TLocalWorldCharacterDefinition& Definition)
                                    { return Definition.name == Name; });
    std::shared_ptr<TLocalWorldCharacter> pCharacter =
        Known != m_World.characters.end() ? TLocalWorldCharacter::make(m_World.map, *Known)
                                          : TLocalWorldCharacter::make(m_World.map, m_World.playerCreatureId, Name);
    TLocalWorldCharacter& Character = *pCharacter;
    // What the character owns comes back first, so that its gold is settled to its own coins.
    const TLocalWorldSessionStates& Kept = characterStates(Character);
    for (const auto& feature : m_Features)
    {
        feature->restoreCharacter(Character, Kept);
    }
    if (const TKeptProgress* pKept = Kept.find<TKeptProgress>())
    {
        Character.experience = pKept->experience;
        Character.level = pKept->level;
        Character.levelPercent = pKept->levelPercent;
        Character.bankGold = pKept->bankGold;
        // Coins kept with the character are already worth its gold.
        if (Character.inventoryGold != pKept->inventoryGold)
        {
            Character.setCoinGold(pKept->inventoryGold);
        }
        Character.hitPoints = std::min(pKept->hitPoints, Character.maxHitPoints);
        Character.mana = std::min(pKept->mana, Character.maxMana);
        Character.creature.healthPercent = static_cast<uint8_t>(
            Character.maxHitPoints == 0 ? 100 : Character.hitPoints * 100 / Character.maxHitPoints);
        // It comes back where it left the world, unless the field no longer takes a character
        // (another map, a wall or a thing there now): then at the map's start.
        if (m_World.map.isFree(pKept->position))
        {
            Character.creature.position = pKept->position;
            Character.creature.direction = pKept->direction;
        }
    }
    return pCharacter;
}

TLocalWorldSessionStates& TLocalWorldServer::accountStates(const TLocalWorldCharacter& Character)
{
    return Character.account.isEmpty() ? characterStates(Character)
                                       : m_LastingStates[QStringLiteral("account ") + Character.account];
}

TLocalWorldSessionStates& TLocalWorldServer::characterStates(const TLocalWorldCharacter& Character)
{
    return m_LastingStates[QStringLiteral("character ") + Character.creature.name];
}

void TLocalWorldServer::readSecondaryLogin(TSession& Session, const QByteArray& Payload)
{
    TWireCursor cursor(Payload);
    cursor.u8();
    TLocalWorldSecondaryLogin login;
    login.connectionType = cursor.u8();
    const QByteArray plain = m_Key.decryptBlock(cursor.bytes(TLocalWorldRsaKey::KEY_BYTES));
    TWireCursor block(plain);
    if (block.u8() != 0)
    {
        throw std::runtime_error("the secondary login block does not start with 0; wrong key?");
    }
    login.sessionKeyHash = block.str16();
    login.token = block.str16();
    m_SecondaryLogins.push_back(login);
    if (m_Logins.empty() || m_SecondaryToken.isEmpty() || login.token != m_SecondaryToken)
    {
        closeSession(Session, QStringLiteral("secondary login without a matching offer"));
        return;
    }
    // The second link of the session shares the primary login's key.
    Session.packets->setXteaKey(m_Logins.back().xteaKey);
    Session.packets->setDeflateMode(m_World.streamCompression);
    Session.loggedIn = true;
    Session.awaitingLogin = false;
}

void TLocalWorldServer::readClientMessage(TSession& Session, const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        throw std::runtime_error("empty client message");
    }
    Session.clientMessages.push_back(Message);
    emit clientMessageReceived(Message);
    answerClientMessage(Session, Message, logClientMessage(Message));
}

void TLocalWorldServer::answerClientMessage(TSession& Session, const QByteArray& Message, bool Named)
{
    const auto opcode = static_cast<uint8_t>(Message.at(0));
    // Who answered the message: the server itself, the world's own game or a feature.
    QString AnsweredBy;
    if (opcode == clientopcodes::EnterWorld)
    {
        AnsweredBy = QStringLiteral("server");
        Session.enteredWorld = true;
        std::vector<QByteArray> messages{worldEnteredMessage()};
        removeFallenCreatures(Session);
        showCharacterToOthers(Session);
        if (Session.game)
        {
            TLocalWorldCharacter& Character = *Session.character;
            Character.freeCapacity = Character.freeCapacityNow();
            writeLog(freeCapacityLine(Character));
            const auto& Premium = accountStates(*Session.character).get<TLocalWorldPremium>();
            for (const QByteArray& message : Session.game->enterWorld(Premium))
            {
                messages.push_back(message);
            }
        }
        for (const auto& feature : m_Features)
        {
            for (QByteArray& message : feature->enterWorld(*this, Session))
            {
                messages.push_back(std::move(message));
            }
        }
        sendMessages(Session, messages);
        writePlayersOnline();
        emit worldEntered();
        logStandingField(Session);
        std::vector<QByteArray> Held;
        Held.swap(Session.heldUntilWorldEntry);
        for (const QByteArray& HeldMessage : Held)
        {
            answerClientMessage(Session, HeldMessage, true);
        }
        scheduleDeath(Session);
    }
    else if (opcode == clientopcodes::Ping)
    {
        AnsweredBy = QStringLiteral("server");
        sendMessages(Session, {pingBackMessage()});
    }
    else if (opcode == clientopcodes::PingBack || opcode == clientopcodes::ConnectionPingBack)
    {
        // The answers to a ping of the server's: the link is alive, nothing goes back.
        AnsweredBy = QStringLiteral("server");
    }
    else if (opcode == clientopcodes::QuitGame)
    {
        AnsweredBy = QStringLiteral("server");
        // A logout: the session ends normally (reason 0), then the server closes the link.
        sendMessages(Session, {TWireBuilder().u8(serveropcodes::SessionEndInformation).u8(0).data()});
        closeSession(Session, QStringLiteral("logged out"));
    }
    else if (opcode == clientopcodes::AnswerModalDialog)
    {
        AnsweredBy = QStringLiteral("server");
        TWireCursor Cursor(Message);
        Cursor.u8();
        TLocalWorldModalDialogAnswer Answer;
        Answer.dialogId = Cursor.u32();
        Answer.buttonId = Cursor.u8();
        Answer.choiceId = Cursor.u8();
        if (!Cursor.atEnd())
        {
            throw std::runtime_error("bytes after the modal dialog answer");
        }
        Session.modalDialogAnswers.push_back(Answer);
    }
    else if (!Session.enteredWorld)
    {
        // Before the world entry nothing of the world answers; what a feature reads waits for it.
        if (Session.loggedIn && !m_Dispatch.getReaders(opcode).empty())
        {
            Session.heldUntilWorldEntry.push_back(Message);
            writeLog(QStringLiteral("client message %1 waits for the world entry").arg(opcode));
            return;
        }
    }
    else if (!describeWalking(Message).isEmpty())
    {
        Session.pendingUse.clear();
        if (Session.game)
        {
            AnsweredBy = QStringLiteral("game");
            const TLocalWorldPosition From = Session.game->getPlayer().position;
            const std::vector<QByteArray> answers = Session.game->handleClientMessage(Message);
            if (!answers.empty())
            {
                sendMessages(Session, answers);
            }
            showStepToOthers(Session, From);
            logStandingField(Session);
            schedulePath(Session);
        }
    }
    else if (walkToUse(Session, Message))
    {
        AnsweredBy = QStringLiteral("game");
    }
    else if (const TLocalWorldFeature* pFeature = readByFeature(Session, opcode, Message))
    {
        AnsweredBy = pFeature->getName();
    }
    if (AnsweredBy.isEmpty())
    {
        // The one line that names a message the world has no answer for (see
        // unhandledClientMessages).
        writeLog(QStringLiteral("client message %1").arg(opcode));
    }
    else if (!Named)
    {
        writeLog(QStringLiteral("%1: client message %2").arg(AnsweredBy).arg(opcode));
    }
    for (const auto& pOther : m_Sessions)
    {
        if (pOther->enteredWorld && pOther->closeReason.isEmpty() && pOther->character)
        {
            for (const auto& feature : m_Features)
            {
                feature->clientMessageAnswered(*this, *pOther);
            }
        }
    }
}

void TLocalWorldServer::schedulePath(TSession& Session)
{
    if (!Session.game || !Session.game->isWalkingPath())
    {
        if (Session.pathTimer && Session.pathTimer->isActive())
        {
            Session.pathTimer->stop();
            if (Session.game)
            {
                const TLocalWorldPosition& End = Session.game->getPlayer().position;
                emit pathWalked(End.x, End.y, End.z);
                // Also by the character's name, as a step does: a program that follows several
                // characters through the output learns where each stands after its path.
                logStandingField(Session);
            }
        }
        usePendingObject(Session);
        return;
    }
    if (!Session.pathTimer)
    {
        Session.pathTimer = std::make_unique<QTimer>();
        Session.pathTimer->setInterval(m_World.pathStepMilliseconds);
        TTestGameServerConnection* connection = Session.connection;
        connect(Session.pathTimer.get(), &QTimer::timeout, this,
                [this, connection]
                {
                    TSession* session = findSession(connection);
                    if (session == nullptr || !session->closeReason.isEmpty() || !session->game)
                    {
                        return;
                    }
                    const TLocalWorldPosition From = session->game->getPlayer().position;
                    const std::vector<QByteArray> steps = session->game->continuePath();
                    if (!steps.empty())
                    {
                        sendMessages(*session, steps);
                    }
                    showStepToOthers(*session, From);
                    schedulePath(*session);
                });
    }
    if (!Session.pathTimer->isActive())
    {
        Session.pathTimer->start();
    }
}

namespace
{

// The map field a use names, when it names one (a use of an object in a container or worn names
// none).
std::optional<TLocalWorldPosition> usedField(const QByteArray& Message)
{
    const auto Opcode = static_cast<uint8_t>(Message.at(0));
    if ((Opcode != clientopcodes::UseObject && Opcode != clientopcodes::UseTwoObjects) || Message.size() < 6)
    {
        return std::nullopt;
    }
    TWireCursor Cursor(Message);
    Cursor.u8();
    TLocalWorldPosition Field;
    Field.x = Cursor.u16();
    Field.y = Cursor.u16();
    Field.z = Cursor.u8();
    if (Field.x == NotOnMapX)
    {
        return std::nullopt;
    }
    return Field;
}

} // namespace

bool TLocalWorldServer::walkToUse(TSession& Session, const QByteArray& Message)
{
    const std::optional<TLocalWorldPosition> Field = usedField(Message);
    if (!Session.game || !Field)
    {
        return false;
    }
    const TLocalWorldPosition Start = Session.game->getPlayer().position;
    if (Start.z != Field->z || Start.isNextTo(*Field))
    {
        return false;
    }
    // The shortest way over walkable fields to a field next to the object, within the view; the
    // step codes run from 1 east counter-clockwise to 8 south-east.
    static const int Offsets[9][2] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    constexpr int Reach = 10;
    const auto key = [](const TLocalWorldPosition& Position) { return (int(Position.x) << 16) | int(Position.y); };
    std::map<int, std::pair<TLocalWorldPosition, uint8_t>> CameFrom;
    std::deque<TLocalWorldPosition> Open{Start};
    CameFrom[key(Start)] = {Start, 0};
    std::optional<TLocalWorldPosition> End;
    while (!Open.empty() && !End)
    {
        const TLocalWorldPosition Current = Open.front();
        Open.pop_front();
        for (uint8_t Code = 1; Code <= 8 && !End; ++Code)
        {
            TLocalWorldPosition Next = Current;
            Next.x = static_cast<uint16_t>(Current.x + Offsets[Code][0]);
            Next.y = static_cast<uint16_t>(Current.y + Offsets[Code][1]);
            if (std::abs(Next.x - Start.x) > Reach || std::abs(Next.y - Start.y) > Reach ||
                CameFrom.count(key(Next)) != 0 || !Session.game->isWalkable(Next))
            {
                continue;
            }
            CameFrom[key(Next)] = {Current, Code};
            if (Next.isNextTo(*Field))
            {
                End = Next;
            }
            Open.push_back(Next);
        }
    }
    if (!End)
    {
        return false;
    }
    std::vector<uint8_t> Steps;
    for (TLocalWorldPosition At = *End; !(At == Start);)
    {
        const auto& [From, Code] = CameFrom[key(At)];
        Steps.insert(Steps.begin(), Code);
        At = From;
    }
    TWireBuilder Path;
    Path.u8(clientopcodes::GoPath).u8(static_cast<uint32_t>(Steps.size()));
    for (const uint8_t Step : Steps)
    {
        Path.u8(Step);
    }
    writeLog(QStringLiteral("game: walks %1 steps to use the object at %2,%3,%4")
                 .arg(Steps.size())
                 .arg(Field->x)
                 .arg(Field->y)
                 .arg(Field->z));
    Session.pendingUse = Message;
    const std::vector<QByteArray> Answers = Session.game->handleClientMessage(Path.data());
    if (!Answers.empty())
    {
        sendMessages(Session, Answers);
    }
    showStepToOthers(Session, Start);
    schedulePath(Session);
    return true;
}

void TLocalWorldServer::usePendingObject(TSession& Session)
{
    if (Session.pendingUse.isEmpty() || !Session.game)
    {
        return;
    }
    const QByteArray Use = std::exchange(Session.pendingUse, QByteArray());
    const std::optional<TLocalWorldPosition> Field = usedField(Use);
    const TLocalWorldPosition& At = Session.game->getPlayer().position;
    if (Field && At.isNextTo(*Field))
    {
        writeLog(QStringLiteral("game: arrived at %1,%2,%3 beside the object at %4,%5,%6")
                     .arg(At.x)
                     .arg(At.y)
                     .arg(At.z)
                     .arg(Field->x)
                     .arg(Field->y)
                     .arg(Field->z));
        answerClientMessage(Session, Use, logClientMessage(Use));
    }
}

QByteArray TLocalWorldServer::editListMessage(uint8_t ListType, uint32_t EditId, const QString& Text)
{
    // The list type, the edit identifier, the list as one text.
    return TWireBuilder().u8(serveropcodes::EditList).u8(ListType).u32(EditId).str16(Text).data();
}

void TLocalWorldServer::scheduleDeath(TSession& Session)
{
    if (m_World.deathAfterWorldEntryMilliseconds <= 0 || Session.deathScheduled)
    {
        return;
    }
    Session.deathScheduled = true;
    TTestGameServerConnection* connection = Session.connection;
    QTimer::singleShot(m_World.deathAfterWorldEntryMilliseconds, this,
                       [this, connection]
                       {
                           TSession* session = findSession(connection);
                           if (session == nullptr || !session->closeReason.isEmpty())
                           {
                               return;
                           }
                           sendMessages(*session, {deadMessage()});
                           emit deathReported();
                       });
}

void TLocalWorldServer::closeSession(TSession& Session, const QString& Reason)
{
    Session.closeReason = Reason;
    endFeatures(Session);
    Session.connection->close();
    emit sessionClosed(Reason);
}

const TLocalWorldFeature* TLocalWorldServer::readByFeature(TSession& Session, uint8_t Opcode, const QByteArray& Message)
{
    for (TLocalWorldFeature* pFeature : m_Dispatch.getReaders(Opcode))
    {
        if (pFeature->readClientMessage(*this, Session, Opcode, Message))
        {
            return pFeature;
        }
    }
    return nullptr;
}

bool TLocalWorldServer::logClientMessage(const QByteArray& Message)
{
    const auto Opcode = static_cast<uint8_t>(Message.at(0));
    for (TLocalWorldFeature* pFeature : m_Dispatch.getReaders(Opcode))
    {
        if (pFeature->logClientMessage(*this, Message))
        {
            return true;
        }
    }
    const QString Line = Opcode == clientopcodes::EnterWorld ? QStringLiteral("client enters the world")
                         : Opcode == clientopcodes::QuitGame ? QStringLiteral("client logs out")
                                                             : describeWalking(Message);
    if (!Line.isEmpty())
    {
        writeLog(Line);
        return true;
    }
    // Pings and their answers come every few seconds; the output leaves them out.
    return Opcode == clientopcodes::Ping || Opcode == clientopcodes::PingBack ||
           Opcode == clientopcodes::ConnectionPingBack;
}

void TLocalWorldServer::endFeatures(TSession& Session)
{
    if (Session.featuresEnded)
    {
        return;
    }
    Session.featuresEnded = true;
    for (const auto& feature : m_Features)
    {
        feature->sessionClosed(*this, Session);
    }
    Session.states.clear();
    if (Session.character && Session.enteredWorld)
    {
        const TLocalWorldCharacter& Character = *Session.character;
        TLocalWorldSessionStates& Kept = characterStates(Character);
        Kept.get<TKeptProgress>() = {Character.experience,         Character.level,         Character.levelPercent,
                                     Character.bankGold,           Character.inventoryGold, Character.creature.position,
                                     Character.creature.direction, Character.hitPoints,     Character.mana};
        for (const auto& feature : m_Features)
        {
            feature->keepCharacter(Character, Kept);
        }
    }
    writePlayersOnline();
    // The character leaves the world of every other character.
    if (Session.game && Session.enteredWorld)
    {
        for (TSession* pOther : othersInTheWorld(Session))
        {
            const std::vector<QByteArray> Taken = pOther->game->takeCreatureAway(Session.character->creature.id);
            if (!Taken.empty())
            {
                sendMessages(*pOther, Taken);
            }
        }
    }
}

int TLocalWorldServer::countCharactersInWorld() const
{
    return static_cast<int>(std::count_if(m_Sessions.begin(), m_Sessions.end(),
                                          [](const auto& pSession) { return pSession->isInWorld(); }));
}

void TLocalWorldServer::setPlayersOnlineFile(const QString& Path)
{
    m_PlayersOnlineFile = Path;
    writePlayersOnline();
}

void TLocalWorldServer::writePlayersOnline() const
{
    if (m_PlayersOnlineFile.isEmpty())
    {
        return;
    }
    QSaveFile File(m_PlayersOnlineFile);
    if (!File.open(QIODevice::WriteOnly) || File.write(QByteArray::number(countCharactersInWorld())) < 0 ||
        !File.commit())
    {
        qWarning("the local world cannot write %s", qPrintable(m_PlayersOnlineFile));
    }
}

std::vector<TLocalWorldServer::TSession*> TLocalWorldServer::othersInTheWorld(const TSession& Session) const
{
    std::vector<TSession*> Others;
    for (const auto& pOther : m_Sessions)
    {
        if (pOther.get() != &Session && pOther->isInWorld() && pOther->game && Session.character &&
            pOther->character->creature.id != Session.character->creature.id)
        {
            Others.push_back(pOther.get());
        }
    }
    return Others;
}

void TLocalWorldServer::showCharacterToOthers(TSession& Session)
{
    if (!Session.game || !Session.character)
    {
        return;
    }
    const auto asSeen = [](const TLocalWorldCharacter& Character)
    {
        TLocalWorldCreature Creature = Character.creature;
        Creature.type = 0;
        Creature.vocation = Character.vocation;
        return Creature;
    };
    const std::vector<TSession*> Others = othersInTheWorld(Session);
    // The other characters stand on the map that this entry's full map shows, and this one steps
    // aside where one of them stands on its field.
    for (TSession* pOther : Others)
    {
        Session.game->addCreature(asSeen(*pOther->character));
    }
    Session.game->moveOffOccupiedField();
    for (TSession* pOther : Others)
    {
        const std::vector<QByteArray> Shown = pOther->game->addCreature(asSeen(*Session.character));
        if (!Shown.empty())
        {
            sendMessages(*pOther, Shown);
        }
    }
}

void TLocalWorldServer::logStandingField(const TSession& Session)
{
    if (!Session.game)
    {
        return;
    }
    const TLocalWorldCreature& Player = Session.game->getPlayer();
    writeLog(QStringLiteral("%1 stands at %2,%3,%4")
                 .arg(Player.name)
                 .arg(Player.position.x)
                 .arg(Player.position.y)
                 .arg(Player.position.z));
}

void TLocalWorldServer::showStepToOthers(TSession& Session, const TLocalWorldPosition& From)
{
    const TLocalWorldCreature& Player = Session.game->getPlayer();
    if (Player.position == From)
    {
        return;
    }
    for (TSession* pOther : othersInTheWorld(Session))
    {
        const std::vector<QByteArray> Moved = pOther->game->moveCreature(Player.id, Player.position, Player.direction);
        if (!Moved.empty())
        {
            sendMessages(*pOther, Moved);
        }
    }
}

void TLocalWorldServer::removeFallenCreatures(TSession& Session)
{
    if (!Session.game)
    {
        return;
    }
    // The full map of the entry shows what is left; a re-entry of the killer's own session has
    // its corpses already.
    for (const auto& [Id, Fallen] : m_FallenCreatures)
    {
        Session.game->removeCreature(Id);
        Session.game->placeItem(Fallen.corpse);
    }
}

uint32_t TLocalWorldServer::getKillerOf(uint32_t CreatureId) const
{
    const auto Found = m_FallenCreatures.find(CreatureId);
    return Found == m_FallenCreatures.end() ? 0 : Found->second.killerId;
}

void TLocalWorldServer::showCreatureHealthToOthers(TSession& Session, uint32_t CreatureId, uint8_t HealthPercent)
{
    for (TSession* pOther : othersInTheWorld(Session))
    {
        const TLocalWorldCreature* pCreature = pOther->game->findCreature(CreatureId);
        if (pCreature == nullptr)
        {
            continue;
        }
        const bool Seen = pOther->game->isInView(pCreature->position);
        const QByteArray Changed = pOther->game->setCreatureHealth(CreatureId, HealthPercent);
        if (Seen)
        {
            sendMessages(*pOther, {Changed});
        }
    }
}

void TLocalWorldServer::showCreatureDeathToOthers(TSession& Session, uint32_t CreatureId, const TLocalWorldItem& Corpse)
{
    m_FallenCreatures[CreatureId] = {Corpse, Session.character ? Session.character->creature.id : 0};
    for (TSession* pOther : othersInTheWorld(Session))
    {
        std::vector<QByteArray> Messages = pOther->game->takeCreatureAway(CreatureId);
        const bool CorpseSeen = pOther->game->isInView(Corpse.position);
        for (QByteArray& Placed : pOther->game->placeItem(Corpse))
        {
            if (CorpseSeen)
            {
                Messages.push_back(std::move(Placed));
            }
        }
        if (!Messages.empty())
        {
            sendMessages(*pOther, Messages);
        }
    }
}

TListeningLocalWorldServer::TListeningLocalWorldServer(TLocalWorldDescription World)
    : TLocalWorldServer(TLocalWorldRsaKey::forThisProgram(), std::move(World))
{
    if (!listen(QHostAddress::AnyIPv4))
    {
        throw std::runtime_error("the local world cannot listen");
    }
}

} // namespace norva::test

#include "moc_localworldserver.cpp"
