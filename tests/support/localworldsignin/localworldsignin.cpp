#include "support/localworldsignin/localworldsignin.h"

#include "assets/assetmanager.h"
#include "authentication/types/characterlogindata.h"
#include "authentication/types/gameserverloginrequestdata.h"
#include "client/gameclient.h"
#include "client/session/gameservergamesession.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldstore.h"
#include "support/gameserver/testgameserver.h"
#include "support/httpserver/httptestserver.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace norva::test
{

TLocalWorldSignIn::TLocalWorldSignIn()
{
    world.worldName = TLocalWorldAccount::testWorldName();
    world.sessionKey = TLocalWorldAccount::testSessionKey();
}

TLocalWorldSignIn::~TLocalWorldSignIn() = default;

void TLocalWorldSignIn::startServer(const QHostAddress& Address, quint16 Port)
{
    if (world.storeImagesUrl == TLocalWorldDescription().storeImagesUrl)
    {
        storeImages = std::make_unique<THttpTestServer>();
        if (storeImages->isListening())
        {
            world.storeImagesUrl = TLocalWorldStore::serveImages(*storeImages);
        }
    }
    server = std::make_unique<TLocalWorldServer>(key, world);
    if (!server->listen(Address, Port))
    {
        throw std::runtime_error("the local world cannot listen: " + server->errorString().toStdString());
    }
}

TLocalWorldServer::TSession& TLocalWorldSignIn::serverSession(std::size_t Index) const
{
    return *server->getSessions().at(Index);
}

void TLocalWorldSignIn::prepareInstallation(const TTempInstallation& Installation, bool WithAssets) const
{
    trustKey(Installation, key.getModulusHex());
    if (WithAssets)
    {
        assetgen::installGeneratedAssets(Installation.baseDirectory());
    }
}

std::shared_ptr<norva::client::TGameserverGameSession> TLocalWorldSignIn::signIn(norva::client::TGameClient& Client,
                                                                               const QString& UnprotectedAddress,
                                                                               const QString& CharacterName) const
{
    return signIn(Client, world, server->getPort(), UnprotectedAddress, CharacterName);
}

bool TLocalWorldSignIn::waitForWorldEntries(int Count, int TimeoutMilliseconds) const
{
    return norva::test::waitWithEvents(
        [this, Count]
        {
            int Entered = 0;
            for (const auto& pSession : server->getSessions())
            {
                Entered += pSession->enteredWorld ? 1 : 0;
            }
            return Entered >= Count;
        },
        TimeoutMilliseconds);
}

std::shared_ptr<norva::client::TGameserverGameSession>
TLocalWorldSignIn::signIn(norva::client::TGameClient& Client, const TLocalWorldDescription& World, quint16 Port,
                          const QString& UnprotectedAddress, const QString& CharacterName)
{
    norva::authentication::TGameserverLoginRequestData Credentials;
    Credentials.email = TLocalWorldAccount::testEMail();
    Credentials.password = TLocalWorldAccount::testPassword();
    Credentials.sessionKey = World.sessionKey;
    norva::authentication::TCharacterLoginData Character;
    Character.characterName = CharacterName;
    Character.worldName = World.worldName;
    Character.protectedAddress = QStringLiteral("127.0.0.1");
    Character.protectedPort = Port;
    Character.unprotectedAddress = UnprotectedAddress;
    Character.unprotectedPort = Port;
    Client.queueGameSessionsOfLogin(Credentials, {Character});
    return std::dynamic_pointer_cast<norva::client::TGameserverGameSession>(Client.getCurrentGameSession());
}

void TLocalWorldSignIn::trustKey(const TTempInstallation& Installation, const QString& ModulusHex)
{
    Installation.writeFile("conf/config.ini", "[NETWORK]\ngameserverRsaPublicKey=" + ModulusHex.toLatin1() + "\n");
}

bool TLocalWorldSignIn::waitForAssets(norva::client::TGameClient& Client, int TimeoutMilliseconds)
{
    return norva::test::waitWithEvents(
        [&Client] { return Client.getAssetManager()->getState() == norva::assets::TAssetManager::COMPLETE; },
        TimeoutMilliseconds);
}

bool TLocalWorldSignIn::showMainWindow(QQuickWindow& Window, QQuickItem& Placeholder)
{
    Window.resize(1024, 768);
    Placeholder.setParentItem(Window.contentItem());
    Window.show();
    return QTest::qWaitForWindowExposed(&Window);
}

bool TLocalWorldSignIn::resizeMainWindow(QQuickWindow& Window, QQuickItem& Placeholder, const QSize& Size)
{
    Window.resize(Size);
    const bool Resized =
        norva::test::waitWithEvents([&Window, Size] { return Window.contentItem()->size() == QSizeF(Size); }, 30000);
    Placeholder.setSize(Size);
    return Resized;
}

bool TLocalWorldSignIn::startWithGameWindow(norva::client::TGameClient& Client)
{
    Client.start();
    if (!waitForAssets(Client))
    {
        return false;
    }
    Client.startGameWindowBuild();
    return norva::test::waitWithEvents([&Client] { return Client.isGameWindowBuilt(); }, 30000);
}

void TLocalWorldSignIn::driveFrames(QTimer& Frames, const std::shared_ptr<norva::client::TGameserverGameSession>& Session)
{
    std::weak_ptr<norva::client::TGameserverGameSession> pWeak = Session;
    QObject::connect(&Frames, &QTimer::timeout,
                     [pWeak]
                     {
                         if (const auto pSession = pWeak.lock())
                         {
                             pSession->onPrepareNextFrameToRender(pSession->getCurrentTime());
                         }
                     });
    Frames.start(16);
}

bool TLocalWorldSignIn::waitForPlayerCreature(const norva::client::TGameserverGameSession& Session,
                                              int TimeoutMilliseconds)
{
    return norva::test::waitWithEvents([&Session] { return Session.getPlayerCreature().lock() != nullptr; },
                                       TimeoutMilliseconds);
}

} // namespace norva::test
