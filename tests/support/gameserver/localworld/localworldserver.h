#pragma once

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworlddispatch.h"
#include "support/gameserver/localworld/localworldfeature.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldrsakey.h"
#include "support/gameserver/localworld/localworldsessionstates.h"
#include "support/gameserver/testgameserverconnection.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::test
{

class TGameServerPacketBuilder;

// The name of the world the local world's server runs unless its description names another.
inline const QString LocalWorldName = QStringLiteral("Aldora");

// What the local world tells a character that logs in.
struct TLocalWorldDescription
{
    QString worldName = LocalWorldName;
    uint32_t playerCreatureId = 0x10000001;
    uint16_t beatDuration = 50;
    double speedFactor = 857.36;
    double speedOffset = 261.29;
    double speedConstant = -4795.01;
    // Where the client fetches the store's pictures ("<url><size>/<identifier>").
    QString storeImagesUrl = QStringLiteral("http://127.0.0.1/store/");
    // The store's categories and home page sent on entering the world, as the answer to a request
    // of the main page: the client's store dialog opens at once.
    bool storeOpensOnEntry = false;
    // When not 0, entering the world also brings a news notice of this news type that asks the
    // client to open the entry of that type at once (not only to draw attention).
    uint32_t newsNoticeType = 0;
    uint16_t storeValue = 25;
    uint8_t worldType = 0;
    // 0 for a world without tournaments; any other value is sent as it is, followed by the
    // tournament's value and factor, so a client can be shown a type it does not know.
    uint8_t tournamentType = 0;
    // The factor a tournament world applies to house rents, in per cent.
    uint8_t tournamentFactorPercent = 100;
    // Raw deflate continuing one stream (mode 2), or one complete stream per packet (mode 1).
    bool streamCompression = true;
    // When not empty, a login must carry this session key; any other gets a login error.
    QString sessionKey;
    // The time between two steps of a path the server walks.
    int pathStepMilliseconds = 200;
    // How long a market offer stands after it was made (TLocalWorldMarket::OfferDurationSeconds);
    // with 0 an offer ends as it is made, and the market's next request finds it ended.
    uint32_t marketOfferDurationSeconds = 30 * 86400;
    // When above 0, the character dies this long after it first entered the world on a
    // connection: the server reports a regular death, and the next entry is a plain one.
    int deathAfterWorldEntryMilliseconds = 0;
    // When not empty, the reward wall keeps the day each character collected its daily reward in
    // this file (TDailyRewardsFile), where the login web service's character list reads it.
    QString dailyRewardsFile;
    // What a character sees and walks after entering the world.
    TLocalWorldMapDescription map = TLocalWorldMapDescription::makeDefault();
    // The characters the world knows by name, each with its own id, level, vocation, blessings
    // and gold; a character it does not know plays as playerCreatureId at the map's level and
    // vocation.
    std::vector<TLocalWorldCharacterDefinition> characters;

    // {"name": ..., "playerCreatureId": ..., "beatDuration": ..., "worldType": ...,
    //  "tournamentType": ..., "tournamentFactorPercent": ..., "streamCompression": ..., "sessionKey": ...,
    //  "storeImagesUrl": ...,
    //  "storeOpensOnEntry": false, "newsNoticeType": 0,
    //  "map": {...}}; missing members keep their defaults (see TLocalWorldMapDescription::fromJson for the map).
    // Returns false with a message for a file that is not such an object.
    static bool fromJson(const QByteArray& Json, TLocalWorldDescription& Description, QString& Error);
};

// A secondary login as the server read it.
struct TLocalWorldSecondaryLogin
{
    uint8_t connectionType = 0;
    QString sessionKeyHash;
    QString token;
};

// A login as the server read it from the wire and its RSA block.
struct TLocalWorldLogin
{
    uint16_t clientType = 0;
    uint16_t protocolVersion = 0;
    uint32_t clientVersion = 0;
    QString clientVersionText;
    uint16_t contentVersion = 0;
    uint8_t connectionType = 0;
    QByteArray xteaKey;
    QString sessionKey;
    QString characterName;
    uint32_t challengeFirstValue = 0;
    uint8_t challengeSecondValue = 0;
    // The echoed challenge is the one this server sent on that connection.
    bool challengeMatches = false;
};

// A dialog of the server's design: ids are the server's 8-bit button and choice ids.
struct TLocalWorldModalDialog
{
    struct TEntry
    {
        QString label;
        uint8_t id = 0;
    };

    uint32_t dialogId = 0;
    QString title;
    QString text;
    std::vector<TEntry> buttons;
    std::vector<TEntry> choices;
    uint8_t escapeButton = 0;
    uint8_t enterButton = 0;
    // The dialog outlives the client's session.
    bool priority = false;
};

// The client's answer to a dialog of the server's design; 255 stands for none.
struct TLocalWorldModalDialogAnswer
{
    uint32_t dialogId = 0;
    uint8_t buttonId = 0;
    uint8_t choiceId = 0;
};

// One client connection of the local world's server and what it said.
struct TLocalWorldSession
{
    TTestGameServerConnection* connection = nullptr;
    uint32_t challengeFirstValue = 0;
    uint8_t challengeSecondValue = 0;
    bool challengeSent = false;
    // A challenge went out and its answer has not been read yet.
    bool awaitingLogin = false;
    bool loggedIn = false;
    bool enteredWorld = false;
    // The death of deathAfterWorldEntryMilliseconds is on its way or was reported.
    bool deathScheduled = false;
    // The logged-in character, which the game and every feature read and change.
    std::shared_ptr<TLocalWorldCharacter> character;
    // The logged-in character's world; it answers world entry and steps.
    std::unique_ptr<TLocalWorldGame> game;
    // What each feature keeps for the session; it ends when the session's link closes.
    TLocalWorldSessionStates states;
    std::unique_ptr<TGameServerPacketBuilder> packets;
    // Walks the rest of a path, one step per tick.
    std::unique_ptr<QTimer> pathTimer;
    uint32_t nextSequenceNumber = 1;
    // Client messages after the login, decrypted: opcode and fields.
    std::vector<QByteArray> clientMessages;
    // Messages for the features that came after the login but before the world entry (the
    // channels a client reopens as soon as it is logged in): answered right after the entry.
    std::vector<QByteArray> heldUntilWorldEntry;
    // The answers to the server's dialogs, in the order they came.
    std::vector<TLocalWorldModalDialogAnswer> modalDialogAnswers;
    // A use of an object out of the character's reach: made once the path the server walks the
    // character ends next to the object; a step or a stop of the player's own drops it.
    QByteArray pendingUse;
    // Client frames as they came, the login's included.
    std::vector<TTestGameServerConnection::TFrame> frames;
    QString closeReason;
    // The features were told that the session ended.
    bool featuresEnded = false;
    // The carried coins are being settled to the carried gold and the free capacity to the carried
    // weight (their messages are on their way).
    bool settlingGold = false;

    // The character entered the world on this session and its link has not ended since: it plays.
    bool isInWorld() const { return enteredWorld && !featuresEnded && character != nullptr; }

    // The feature state T of the session, made on first use.
    template <typename T>
    T& state()
    {
        return states.get<T>();
    }
};

// The local world's game server: on each connection it takes the world line, sends a login
// challenge, reads the login with its RSA private key, switches the connection to XTEA with the
// client's key and to compression, and answers login success with the pending state; an
// EnterWorld is answered with world entry and the map around the character with its data, a Ping
// with a PingBack; steps move the character (walls and creatures refuse them with a snap back), a
// path is walked one step every pathStepMilliseconds until a stop, a step or a refusal ends it, and
// what it says aloud comes back as its talk. Client messages that cannot
// be read close the connection. Written from the wire layouts, independent of the client's code.
class TLocalWorldServer : public QObject
{
    Q_OBJECT

public:
    using TSession = TLocalWorldSession;

    // Serves the features of the feature table; throws std::runtime_error when two of them
    // claim one client opcode without an order (see TLocalWorldDispatch).
    TLocalWorldServer(TLocalWorldRsaKey Key, TLocalWorldDescription World);
    // Serves Features instead, in their order; throws as above.
    TLocalWorldServer(TLocalWorldRsaKey Key, TLocalWorldDescription World,
                      std::vector<std::unique_ptr<TLocalWorldFeature>> Features);
    ~TLocalWorldServer() override;

    bool listen(const QHostAddress& Address = QHostAddress::LocalHost, quint16 Port = 0);
    QString errorString() const { return m_Server.errorString(); }
    quint16 getPort() const { return m_Server.serverPort(); }
    QUrl getUrl() const;

    const TLocalWorldDescription& getWorld() const { return m_World; }
    const std::vector<std::unique_ptr<TSession>>& getSessions() const { return m_Sessions; }
    const std::vector<TLocalWorldLogin>& getLogins() const { return m_Logins; }
    // How many characters play in the world now (TLocalWorldSession::isInWorld).
    int countCharactersInWorld() const;
    // Keeps that number, in decimal, in the file at Path from now on (written whole on every
    // change), where the login web service's community figures read it.
    void setPlayersOnlineFile(const QString& Path);
    const std::vector<TLocalWorldSecondaryLogin>& getSecondaryLogins() const { return m_SecondaryLogins; }

    // What features keep beyond one session, one slot per type as in a session: the states of
    // the account Character belongs to (all its characters share them), and those of Character
    // alone. A character of no account is an account of its own.
    TLocalWorldSessionStates& accountStates(const TLocalWorldCharacter& Character);
    TLocalWorldSessionStates& characterStates(const TLocalWorldCharacter& Character);
    // The character of the name as its next sign-in makes it: the accounts file's (else a new one
    // as the world's player creature), with what it kept from its last session in the world.
    std::shared_ptr<TLocalWorldCharacter> enteringCharacter(const QString& Name);

    // The world's monsters are one set for every character in it: a monster's health and death
    // on one session's game reach the game of every other character in the world (each client
    // that has the monster in view is told), and a character entering later finds it dead, its
    // corpse in its place. The dead come back once a character enters a world that no other
    // character plays in.
    void showCreatureHealthToOthers(TSession& Session, uint32_t CreatureId, uint8_t HealthPercent);
    void showCreatureDeathToOthers(TSession& Session, uint32_t CreatureId, const TLocalWorldItem& Corpse);
    // The id of the character that killed one of the map's monsters, 0 while it lives.
    uint32_t getKillerOf(uint32_t CreatureId) const;

    // Offers the client a secondary connection; its secondary login must return Token.
    void sendReadyForSecondaryConnection(TSession& Session, const QString& Token);

    // Sends a new challenge on the session's connection (encrypted once it is logged in); the
    // client's next login is read like the first.
    void sendChallenge(TSession& Session);
    // Sends server messages (opcode and fields each) as one packet in the session's current mode.
    void sendMessages(TSession& Session, const std::vector<QByteArray>& Messages);
    // Opens a dialog of the server's design in the session's client; nothing else sends one.
    void showModalDialog(TSession& Session, const TLocalWorldModalDialog& Dialog);
    // Puts bytes on the session's connection unchanged.
    void sendRaw(TSession& Session, const QByteArray& Bytes);
    // Adds a line to the world's output (see logLine); features write theirs through
    // TLocalWorldLog.
    void writeLog(const QString& Line);
    // The client opcodes the server reads itself, which no feature may claim: the logins, world
    // entry, ping, logout, the dialog answers and the walking of the world's own game.
    static std::vector<uint8_t> getServerClientOpcodes();

    // Server messages, opcode and fields, as the wire layouts give them.
    static QByteArray loginChallengeMessage(uint32_t FirstValue, uint8_t SecondValue);
    // PlayerId is the logged-in character's creature id.
    static QByteArray loginSuccessMessage(const TLocalWorldDescription& World, uint32_t PlayerId);
    static QByteArray loginSuccessMessage(const TLocalWorldDescription& World)
    {
        return loginSuccessMessage(World, World.playerCreatureId);
    }
    static QByteArray loginErrorMessage(const QString& Text);
    static QByteArray pendingStateEnteredMessage();
    static QByteArray worldEnteredMessage();
    static QByteArray pingBackMessage();
    // A regular death (kind 0) in a fair fight (factor 100), not counting for a later blessing.
    static QByteArray deadMessage();
    // Offers the list of names Text (Latin-1) of the list type for editing under the identifier.
    static QByteArray editListMessage(uint8_t ListType, uint32_t EditId, const QString& Text);
    static QByteArray readyForSecondaryConnectionMessage(const QString& Token);
    static QByteArray showModalDialogMessage(const TLocalWorldModalDialog& Dialog);

signals:
    void sessionStarted();
    void loginReceived(norva::test::TLocalWorldLogin Login);
    void clientMessageReceived(QByteArray Message);
    // A line for the world's output: a client message named by the feature that reads it, or by
    // its opcode, and what a feature reports of its work.
    void logLine(QString Line);
    void worldEntered();
    void deathReported();
    // The player's character stands at the end of a path the server walked for it.
    void pathWalked(int X, int Y, int Z);
    void sessionClosed(QString Reason);

private slots:
    void onNewConnection();

private:
    TSession* findSession(TTestGameServerConnection* Connection) const;
    void onConnectionLine(TSession& Session, const QByteArray& Line);
    void onFrame(TSession& Session, const TTestGameServerConnection::TFrame& Frame);
    void readLogin(TSession& Session, const QByteArray& Payload);
    void readSecondaryLogin(TSession& Session, const QByteArray& Payload);
    void readClientMessage(TSession& Session, const QByteArray& Message);
    // Answers a client message that readClientMessage recorded and named (Named: a line names it).
    void answerClientMessage(TSession& Session, const QByteArray& Message, bool Named);
    void closeSession(TSession& Session, const QString& Reason);
    // Ends every other session that plays the character CharacterName, telling its client why.
    void endEarlierSessionOf(const TSession& Session, const QString& CharacterName);
    // Hands a client message to the features that claim its opcode in their turns; the feature
    // that took it, nullptr when none did.
    const TLocalWorldFeature* readByFeature(TSession& Session, uint8_t Opcode, const QByteArray& Message);
    // Names a client message in the world's output through the first feature that claims its
    // opcode and writes a line for it, else by the server's or the world's own game's request;
    // false when nothing named it. The server names what nothing named once it is answered: by
    // the opcode and who answered it, or as "client message <opcode>" alone when the world has no
    // answer for it.
    bool logClientMessage(const QByteArray& Message);
    // Tells every feature once that the session ended, then ends the session's feature states.
    void endFeatures(TSession& Session);
    // Writes the number of characters in the world to the players-online file, if one is set.
    void writePlayersOnline() const;
    // The other sessions whose characters are in the world beside the session's.
    std::vector<TSession*> othersInTheWorld(const TSession& Session) const;
    // The session's character enters the world of every other character in it, and they enter
    // its own.
    void showCharacterToOthers(TSession& Session);
    // The session's character stepped from From: every other character's world shows the step.
    void showStepToOthers(TSession& Session, const TLocalWorldPosition& From);
    // Logs the field the session's character stands on ("<name> stands at x,y,z"), after its world
    // entry and each step: a program that drives several characters follows each by its name.
    void logStandingField(const TSession& Session);
    // Before the world entry: the monsters that died in the world leave the session's game and
    // their corpses lie in their places.
    void removeFallenCreatures(TSession& Session);
    // Keeps the session's path timer running while a path is left to walk.
    void schedulePath(TSession& Session);
    // A use of an object on the map beyond the fields next to the character: the character walks
    // to a field next to it first, as a game server walks it, and the use follows on arrival.
    // False when the object is within reach, on another floor or no way leads there.
    bool walkToUse(TSession& Session, const QByteArray& Message);
    // Makes the use kept for the end of the path when the character stands next to its object.
    void usePendingObject(TSession& Session);
    // Reports the character's death once, deathAfterWorldEntryMilliseconds after its first entry.
    void scheduleDeath(TSession& Session);

    TLocalWorldRsaKey m_Key;
    TLocalWorldDescription m_World;
    QTcpServer m_Server;
    std::vector<std::unique_ptr<TSession>> m_Sessions;
    std::vector<TLocalWorldLogin> m_Logins;
    std::vector<TLocalWorldSecondaryLogin> m_SecondaryLogins;
    QString m_SecondaryToken;
    std::vector<std::unique_ptr<TLocalWorldFeature>> m_Features;
    TLocalWorldDispatch m_Dispatch;
    // The lasting states by account ("account " and its e-mail) and by character ("character "
    // and its name).
    std::map<QString, TLocalWorldSessionStates> m_LastingStates;
    QString m_PlayersOnlineFile;
    struct TFallenCreature
    {
        TLocalWorldItem corpse;
        uint32_t killerId = 0;
    };
    // The map's monsters that died, by creature id.
    std::map<uint32_t, TFallenCreature> m_FallenCreatures;
};

// A local world server for a test, with this program's key, listening on a free port of every IPv4
// address (127.0.0.1 and 127.0.0.2 both reach it); throws std::runtime_error when it cannot listen.
class TListeningLocalWorldServer : public TLocalWorldServer
{
public:
    explicit TListeningLocalWorldServer(TLocalWorldDescription World);
};

} // namespace norva::test
