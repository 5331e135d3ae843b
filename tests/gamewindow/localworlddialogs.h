#pragma once

// A real game client in a shown main window, signed in to the local world over loopback, for the
// tests that open its dialogs as the player meets them: each test opens a dialog through the
// client's own game actions and reads the dialog's item tree, with the QML warnings the client's
// engine reported meanwhile.
#include "client/gameclient/gameclienttestsupport.h"
#include "dialogtestwindow.h"

#include "client/registration/qmltyperegistration.h"
#include "client/session/gameservergamesession.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/englishtexts.h"
#include "support/legibility.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/qmlwarnings.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace norva::test
{

class TDialogsInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        requireDisplay();
        // The QML types the program registers before its first QML file loads, by its own function.
        norva::client::registerQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        localWorld.world.characters.push_back(playedCharacter());
        prepareWorld();
        ASSERT_NO_THROW(localWorld.startServer(QHostAddress::LocalHost));
        localWorld.prepareInstallation(parts.installation);
        ASSERT_TRUE(TLocalWorldSignIn::showMainWindow(window, parts.placeholder));
        client = parts.makeClient();
        ASSERT_TRUE(TLocalWorldSignIn::startWithGameWindow(*client));
        session = localWorld.signIn(*client, QStringLiteral("127.0.0.1"));
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(1));
        TLocalWorldSignIn::driveFrames(frames, session);
        ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*session));
    }

    void TearDown() override
    {
        frames.stop();
        session.reset();
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Changes to the world's description before its server starts.
    virtual void prepareWorld() {}

    // The played character as the world knows it: at the map's level and vocation, with a friend
    // on its VIP list.
    TLocalWorldCharacterDefinition playedCharacter() const
    {
        TLocalWorldCharacterDefinition Played;
        Played.name = TLocalWorldAccount::testCharacterName();
        Played.id = localWorld.world.playerCreatureId;
        Played.level = localWorld.world.map.playerLevel;
        Played.vocation = localWorld.world.map.playerVocation;
        Played.vips << QStringLiteral("Bren Ashford");
        return Played;
    }

    // The window and the client's placeholder at Size, laid out.
    bool resizeTo(const QSize& Size)
    {
        const bool Resized = norva::test::TLocalWorldSignIn::resizeMainWindow(window, parts.placeholder, Size);
        TDialogTestWindow::settle();
        return Resized;
    }

    void publish(std::shared_ptr<norva::input::IGameAction> pAction)
    {
        client->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }

    // The faults a player sees in Root's texts: an identifier in place of words, texts over each
    // other and texts out of Root's box; one a line, empty when there is none.
    static std::string layoutFaults(QQuickItem* pRoot, const QSet<QString>& RawIdentifiers = {})
    {
        QStringList Faults = findUntranslatedTexts(pRoot, RawIdentifiers);
        Faults << findOverlappingTexts(pRoot) << findTextsOutside(pRoot);
        return Faults.join(QLatin1Char('\n')).toStdString();
    }

    // The player reads the English texts, whose widths the layouts must hold.
    TEnglishTexts texts;
    TLocalWorldSignIn localWorld;
    QQuickWindow window;
    TGameClientParts parts;
    TQmlWarnings qmlWarnings{parts.engine};
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    QTimer frames;
};

} // namespace norva::test
