#pragma once

#include "support/gameserver/localworld/localworldrsakey.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldaccount.h"

#include <QHostAddress>
#include <QString>

#include <cstddef>
#include <memory>

class QQuickItem;
class QQuickWindow;
class QSize;
class QTimer;

namespace norva::client
{
class TGameClient;
class TGameserverGameSession;
} // namespace norva::client

namespace norva::test
{

class THttpTestServer;

class TTempInstallation;

// The sign-in of game clients that a test runs in its own process to a local world server of the
// same process, as the login's character list would sign them in: the test account's world with
// its own key pair, the server for it, each client's installation that trusts the key, and the
// queued live session of a character. The test may change the world before it starts the server.
class TLocalWorldSignIn
{
public:
    // The test account's world (TLocalWorldAccount): its name and session key, the default map.
    TLocalWorldSignIn();
    ~TLocalWorldSignIn();

    // Starts the server for world, and a server of the store's pictures on 127.0.0.1 unless the
    // world names one; any IPv4 address by default, so that a client's second link
    // to 127.0.0.2 reaches it too. Throws std::runtime_error when it cannot listen.
    void startServer(const QHostAddress& Address = QHostAddress::AnyIPv4, quint16 Port = 0);
    // The server's session of the Index-th connection.
    TLocalWorldServer::TSession& serverSession(std::size_t Index = 0) const;

    // Writes the installation's conf/config.ini with the server's public key and, when WithAssets,
    // the generated asset set the world's map is made of.
    void prepareInstallation(const TTempInstallation& Installation, bool WithAssets = true) const;
    // Queues the live session of CharacterName of the test account on the server in Client, which
    // makes it the client's current session, and returns it (null when it is not a live session).
    std::shared_ptr<norva::client::TGameserverGameSession>
    signIn(norva::client::TGameClient& Client, const QString& UnprotectedAddress = QStringLiteral("127.0.0.2"),
           const QString& CharacterName = TLocalWorldAccount::testCharacterName()) const;
    // Waits until Count connections of the server entered the world.
    bool waitForWorldEntries(int Count, int TimeoutMilliseconds = 20000) const;

    // The same sign-in to a world of another server that listens on Port.
    static std::shared_ptr<norva::client::TGameserverGameSession>
    signIn(norva::client::TGameClient& Client, const TLocalWorldDescription& World, quint16 Port,
           const QString& UnprotectedAddress = QStringLiteral("127.0.0.2"),
           const QString& CharacterName = TLocalWorldAccount::testCharacterName());
    // Writes conf/config.ini of Installation so that it trusts the key with the modulus (hex).
    static void trustKey(const TTempInstallation& Installation, const QString& ModulusHex);
    // Waits until the client loaded its assets.
    static bool waitForAssets(norva::client::TGameClient& Client, int TimeoutMilliseconds = 30000);
    // Shows Window at 1024 x 768 with the client's dialog placeholder in it, as the program's main
    // window holds it, and waits until it is exposed.
    static bool showMainWindow(QQuickWindow& Window, QQuickItem& Placeholder);
    // Resizes that window and the placeholder in it to Size and waits until the window's scene has
    // the new size.
    static bool resizeMainWindow(QQuickWindow& Window, QQuickItem& Placeholder, const QSize& Size);
    // Starts Client, waits for its assets and builds its game window, as the program does before
    // the start screen.
    static bool startWithGameWindow(norva::client::TGameClient& Client);
    // Asks the session for its frames every 16 ms on Frames, as the game window would.
    static void driveFrames(QTimer& Frames, const std::shared_ptr<norva::client::TGameserverGameSession>& Session);
    // Waits until the session knows the player's creature.
    static bool waitForPlayerCreature(const norva::client::TGameserverGameSession& Session,
                                      int TimeoutMilliseconds = 10000);

    const TLocalWorldRsaKey key = TLocalWorldRsaKey::forThisProgram();
    TLocalWorldDescription world;
    std::unique_ptr<TLocalWorldServer> server;
    std::unique_ptr<THttpTestServer> storeImages;
};

} // namespace norva::test
