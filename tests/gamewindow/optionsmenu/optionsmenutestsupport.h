#pragma once

#include "../../client/gameclient/gameclienttestsupport.h"

#include "client/session/testgamesession.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"

#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

namespace norva::test
{

// The first item named Name in the tree under pRoot, pRoot included; null when there is none.
inline QQuickItem* findNamed(QQuickItem* pRoot, const QString& Name)
{
    if (pRoot == nullptr || pRoot->objectName() == Name)
    {
        return pRoot;
    }
    for (QQuickItem* pChild : pRoot->childItems())
    {
        if (QQuickItem* pFound = findNamed(pChild, Name))
        {
            return pFound;
        }
    }
    return nullptr;
}

// A real game client in a shown main window with its game window built, as the program has it
// once the appearances are there; sessions are the tests' own.
class TBuiltGameWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        requireDisplay();
        norva::gamewindow::registerGameWindowQmlTypes();
        // The check boxes of the pages carry tooltips.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        window.resize(1024, 768);
        parts.placeholder.setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        prepareInstallation();
        client = parts.makeClient();
        client->init();
        client->startGameWindowBuild();
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return client->isGameWindowBuilt(); }, 30000));
        options = client->getClientOptions();
    }

    void TearDown() override
    {
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Files the test wants in the installation before the client reads it.
    virtual void prepareInstallation() {}

    std::shared_ptr<TTestGameSession> startSession()
    {
        auto pSession = std::make_shared<TTestGameSession>(
            client->getNorvaFileSystemHelper(), client->getAppearancesManager(), client->getAppearanceInstanceFactory(),
            options, client->getNorvaClipboardHelper(), client->getUrlTools(), client->getClockService(),
            client->getItemPriceStorage());
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        client->setCurrentGameSession(pSession);
        return pSession;
    }

    QQuickWindow window;
    TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::config::TClientOptions> options;
};

} // namespace norva::test
