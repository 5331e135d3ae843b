// A live session whose game server key in config.ini is unusable never starts: the player gets
// an error dialog that names the setting, connecting ends, and the client runs on without a
// session and can be asked again.
#include "gameclienttestsupport.h"

#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

TEST(GameSessionStartFailure, AnUnusableKeyEndsInADialogNamingTheSettingAndTheClientRunsOn)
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
            ASSERT_TRUE(norva::test::processEventsUntil([&errors, attempt] { return errors.count() >= attempt; },
                                                        5000))
                << Case.Name;
            EXPECT_EQ(errors.at(attempt - 1).at(0).toString(), Expected) << Case.Name;
            EXPECT_EQ(pClient->getCurrentGameSession(), nullptr) << Case.Name;
            EXPECT_TRUE(pClient->getSessionQueue().empty()) << Case.Name;
        }
    }
    // No connection reached the server: the login never went out with the unusable key.
    EXPECT_TRUE(server.getLogins().empty());
}

} // namespace
