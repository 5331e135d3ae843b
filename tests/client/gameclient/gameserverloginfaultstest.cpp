// Game-server logins that cannot succeed end in a message instead of a wait or an exit: an
// unusable key in config.ini, and a server that accepts the connection and never answers. Settings
// of the character that a full disk cannot take end in a message too.
#include "gameclienttestsupport.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "client/session/gameservergamesession.h"
#include "game/statusbarstorage.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/englishtexts.h"
#include "support/filesizelimit.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace
{

// The program starts the client's network housekeeping, which ticks the current session, with
// the game window build before its start screen; this client leaves the window itself out.
class TLoginFaultsWindowlessClient : public norva::client::TGameClient
{
public:
    using TGameClient::TGameClient;

protected:
    void buildGameWindow() override {}
};

// The player gets an error dialog that names the setting, connecting ends, and the client runs on
// without a session and can be asked again.
TEST(GameserverLoginFaults, AnUnusableKeyEndsInADialogNamingTheSettingAndTheClientRunsOn)
{
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.sessionKey = QStringLiteral("session-key");
    world.map.items.clear();
    world.map.playerCarriesThings = false;
    norva::test::TLocalWorldServer server(key, world);
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4)) << server.errorString().toStdString();

    struct TCase
    {
        const char* Name;
        QString Modulus;
    };
    // A short key passes the RSA check but cannot hold the login block; the other is no hex text.
    const TCase Cases[] = {
        {"valid but 32 bits", QStringLiteral("C0FFEE01")},
        {"not hexadecimal", QStringLiteral("not-a-key")},
    };
    // The player's text, which names the setting.
    const norva::test::TEnglishTexts English;
    ASSERT_TRUE(English.isInstalled());
    const QString Expected = qtTrId("connecting_gameserver_key_unusable")
                                 .arg(norva::config::TNorvaConfig::getGameserverRsaPublicKeySettingName());
    ASSERT_TRUE(Expected.contains(QStringLiteral("gameserverRsaPublicKey")));
    for (const TCase& Case : Cases)
    {
        norva::test::TGameClientParts parts;
        norva::test::TLocalWorldSignIn::trustKey(parts.installation, Case.Modulus);
        const std::unique_ptr<norva::client::TGameClient> pClient = parts.makeClient();
        pClient->init();
        QSignalSpy errors(pClient.get(), &norva::client::TGameClient::showErrorAsPopupAndCriticalLog);

        // Twice: the first failure leaves nothing behind that changes the second.
        for (int attempt = 1; attempt <= 2; ++attempt)
        {
            norva::test::TLocalWorldSignIn::signIn(*pClient, world, server.getPort());
            ASSERT_TRUE(norva::test::waitWithEvents([&errors, attempt] { return errors.count() >= attempt; }, 5000))
                << Case.Name;
            EXPECT_EQ(errors.at(attempt - 1).at(0).toString(), Expected) << Case.Name;
            EXPECT_EQ(pClient->getCurrentGameSession(), nullptr) << Case.Name;
            EXPECT_TRUE(pClient->getSessionQueue().empty()) << Case.Name;
        }
    }
    // No connection reached the server: the login never went out with the unusable key.
    EXPECT_TRUE(server.getLogins().empty());
}

// The character's settings are saved as the session ends, when its console is gone: a save on a
// full disk (a limit on the size of the files the process writes) reaches the player as the
// client's errors do, naming the character's folder, and the files of the last save stay whole.
TEST(GameserverLoginFaults, SettingsThatAFullDiskCannotTakeAreShownAsTheClientsErrorAndTheLastSaveStays)
{
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.sessionKey = QStringLiteral("session-key");
    norva::test::TLocalWorldServer server(key, world);
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4)) << server.errorString().toStdString();

    const norva::test::TEnglishTexts English;
    norva::test::TGameClientParts parts;
    norva::test::TLocalWorldSignIn::trustKey(parts.installation, key.getModulusHex());
    norva::test::assetgen::installGeneratedAssets(parts.installation.baseDirectory());
    const auto pClient = parts.makeClient();
    pClient->start();
    ASSERT_TRUE(norva::test::TLocalWorldSignIn::waitForAssets(*pClient));
    QSignalSpy errors(pClient.get(), &norva::client::TGameClient::showErrorAsPopupAndCriticalLog);
    const auto pSession = norva::test::TLocalWorldSignIn::signIn(*pClient, world, server.getPort());
    ASSERT_NE(pSession, nullptr);
    QTimer frames;
    norva::test::TLocalWorldSignIn::driveFrames(frames, pSession);
    ASSERT_TRUE(norva::test::TLocalWorldSignIn::waitForPlayerCreature(*pSession, 30000));
    const auto pSettings = pSession->getCharacterConfigurationManager();
    ASSERT_TRUE(pSettings);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pSettings->isCharacterConfigurationLoaded(); }, 30000));

    // The last save that reached the disk.
    const auto pStatusBar = pSettings->getStatusbarStorage();
    pStatusBar->showFishing = true;
    emit pStatusBar->configurationChangedFromUserInput();
    pSettings->saveCharacterConfiguration();
    ASSERT_FALSE(pSettings->isConfigurationDirty());
    const QDir folder(parts.installation.path(
        QStringLiteral("characterdata/%1").arg(QString::number(pSettings->getCharacterId()))));
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << folder.path().toStdString();
    std::map<QString, QByteArray> lastSave;
    for (const QString& name : names)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        lastSave[name] = file.readAll();
    }

    pStatusBar->showFishing = false;
    emit pStatusBar->configurationChangedFromUserInput();
    ASSERT_TRUE(pSettings->isConfigurationDirty());
    {
        const norva::test::TFileSizeLimit full(0);
        pSettings->saveCharacterConfiguration();
    }

    ASSERT_EQ(errors.count(), 1);
    const QString told = errors.front().at(0).toString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Your character's settings could not be saved in '%1' (")
                                    .arg(QDir::toNativeSeparators(folder.path()))))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("this session's changes to them are lost."))) << told.toStdString();
    EXPECT_EQ(folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name), names);
    for (const auto& [name, bytes] : lastSave)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), bytes) << name.toStdString();
    }
    // Nothing half-written is left beside them.
    EXPECT_EQ(folder.entryList(QDir::Files).size(), names.size()) << folder.entryList(QDir::Files).join(' ').toStdString();
    EXPECT_TRUE(pSettings->isConfigurationDirty());
}

// A server that takes the connection and stays silent: by the client's clock the login fails
// with the session's connection error once its time is up, not before, and the link is closed.
TEST(GameserverLoginFaults, ASilentGameServerEndsTheLoginWithAnErrorWhenItsTimeIsUp)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::AnyIPv4)) << silent.errorString().toStdString();
    const norva::test::TLocalWorldRsaKey key = norva::test::TLocalWorldRsaKey::generate();
    norva::test::TLocalWorldDescription world;
    world.sessionKey = QStringLiteral("session-key");

    norva::test::TGameClientParts parts;
    norva::test::TLocalWorldSignIn::trustKey(parts.installation, key.getModulusHex());
    const auto pClient = parts.makeClient<norva::test::TSteppedClockClient<TLoginFaultsWindowlessClient>>();
    pClient->init();
    pClient->startGameWindowBuild();
    ASSERT_TRUE(pClient->getNetworkHousekeepingTimer().isActive());

    const auto pSession = norva::test::TLocalWorldSignIn::signIn(*pClient, world, silent.serverPort());
    ASSERT_NE(pSession, nullptr);
    QSignalSpy errors(pSession.get(), &norva::game::IGameSession::connectionError);
    ASSERT_TRUE(silent.waitForNewConnection(10000));
    QTcpSocket* pAccepted = silent.nextPendingConnection();
    ASSERT_NE(pAccepted, nullptr);

    const int64_t Bound = norva::client::TGameserverGameSession::LoginAnswerTimeoutMilliseconds;
    pClient->pClock->nanoseconds += (Bound - 1000) * 1'000'000;
    // The client's housekeeping ticks the session several times while the time is not up.
    EXPECT_FALSE(norva::test::waitWithEvents([&errors] { return errors.count() > 0; }, 500));

    pClient->pClock->nanoseconds += 1000 * 1'000'000;
    ASSERT_TRUE(norva::test::waitWithEvents([&errors] { return errors.count() > 0; }, 5000));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.front().at(0).toString(), qtTrId("connecting_gameserver_no_answer").arg(Bound / 1000));
    EXPECT_TRUE(norva::test::waitWithEvents(
        [pAccepted] { return pAccepted->state() == QAbstractSocket::UnconnectedState; }, 5000));
}

} // namespace
