// The input objects the game client creates once per run: the mouse bindings, the keyboard
// walking pipeline and the application-wide input filters.
#include "gameclienttestsupport.h"

#include "client/mousebindingtables.h"
#include "config/controlscheme.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "cyclopedia/itempricestorage.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/clipboardgameactionhandler.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/mouseinputtogameactionmapper.h"
#include "input/openwebsitegameactionhandler.h"
#include "input/playermovementinputinterpreter.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "support/clientprocess.h"
#include "worldmap/nextframetimestamppredictor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using Ids = std::vector<int32_t>;

TEST(InputObjects, TheMouseBindingsFollowTheControlAndLootSchemeOptions)
{
    norva::test::TGameClientParts Parts;
    Parts.makeServices();
    Parts.pOptions->setControlScheme(norva::config::EControlScheme::Classic);
    auto pClient = Parts.makeClient();
    pClient->init();
    const auto pMapper = pClient->getMouseInputToGameActionMapper();
    ASSERT_TRUE(pMapper);
    // The stored scheme is current at once, with the classic table's bindings.
    EXPECT_EQ(pMapper->getControlScheme(), 1);
    EXPECT_EQ(pMapper->getGameActionTypeIdsForMouseInput(3, Qt::LeftButton, Qt::AltModifier), (Ids{3, 5, 4, 26, 27}));

    // Changing the options switches the mapper, and all three schemes are registered.
    // The options announce scheme changes once per event-loop turn.
    Parts.pOptions->setControlScheme(norva::config::EControlScheme::LeftSmartClick);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return pMapper->getControlScheme() == 3; }, 5000));
    EXPECT_EQ(pMapper->getGameActionTypeIdsForMouseInput(1, Qt::LeftButton, Qt::NoModifier), Ids{196});
    Parts.pOptions->setControlScheme(norva::config::EControlScheme::Legacy);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return pMapper->getControlScheme() == 2; }, 5000));
    norva::input::TMouseInputToGameActionMapper Legacy;
    Legacy.registerMappingScheme(2, norva::input::legacyMouseBindings());
    for (const Qt::MouseButton Button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    {
        for (int Context = 0; Context < 8; ++Context)
        {
            EXPECT_EQ(pMapper->getGameActionTypeIdsForMouseInput(Context, Button, Qt::NoModifier),
                      Legacy.getGameActionTypeIdsForMouseInput(Context, Button, Qt::NoModifier));
        }
    }
    Parts.pOptions->setLootScheme(norva::config::ELootScheme::LootWithShiftRightClick);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return pMapper->getLootScheme() == norva::config::ELootScheme::LootWithShiftRightClick; }, 5000));
}

TEST(InputObjects, TheInputObjectsExistAndNoFilterIsInstalledBeforeTheWorld)
{
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient();
    pClient->init();
    ASSERT_TRUE(pClient->getKeyboardStatusStorage());
    EXPECT_EQ(pClient->getKeyEventHandler()->getKeyboardStatusStorage(), pClient->getKeyboardStatusStorage());
    ASSERT_TRUE(pClient->getRecordKeyboardShortcutHandler());
    ASSERT_TRUE(pClient->getPlayerMovementInputInterpreter());
    ASSERT_TRUE(pClient->getKeyboardInputToGameActionConverter());
    ASSERT_TRUE(pClient->getOpenWebsiteGameActionHandler());
    const auto pManager = pClient->getEventFilterManager();
    ASSERT_TRUE(pManager);
    EXPECT_FALSE(pManager->isKeyEventHandlerInstalled());
    EXPECT_FALSE(pManager->isShortcutRecorderInstalled());
    EXPECT_FALSE(pManager->isMouseButtonFilterInstalled());
    // The interpreter told the storage which keys to watch.
    EXPECT_FALSE(pClient->getKeyboardStatusStorage()->getTrackedKeys().empty());
    // Dialogs find the stack process-wide, and it hands the keyboard to them through this manager.
    ASSERT_TRUE(pClient->getDialogStackController());
    EXPECT_EQ(norva::contracts::TDialogStackController::getSharedInstance(), pClient->getDialogStackController());
    ASSERT_TRUE(pClient->getNextFrameTimestampPredictor());
    // The hotkeys reach the manager through the shortcut handler; the clipboard, premium and price
    // services exist before any game session, which uses them.
    ASSERT_TRUE(pClient->getKeyboardShortcutHandler());
    ASSERT_TRUE(pClient->getClipboardGameActionHandler());
    ASSERT_TRUE(pClient->getPremiumTimeStorage());
    ASSERT_TRUE(pClient->getItemPriceStorage());
}

TEST(InputObjects, ADelayedLookAtTheKeysPublishesTheChangedMovementOnALaterTurn)
{
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient();
    pClient->init();
    norva::input::registerGameActionMetaType();
    QSignalSpy published(pClient.get(), &norva::client::TGameClient::publishGameAction);
    const auto pStorage = pClient->getKeyboardStatusStorage();

    // No movement held: nothing to publish.
    emit pStorage->checkForChangeAfterDelay(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(published.count(), 0);

    pStorage->onKeyPressed(Qt::Key_Up, false, Qt::NoModifier);
    emit pStorage->checkForChangeAfterDelay(0);
    EXPECT_EQ(published.count(), 0);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return published.count() == 1; }, 5000));
    const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionPlayerMovementIntent>(
        published.at(0).at(0).value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_TRUE(pAction);
    EXPECT_EQ(pAction->getIntentType(), norva::input::EPlayerMovementIntentType::Direction);

    // The same keys again: no change, nothing more.
    emit pStorage->checkForChangeAfterDelay(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(published.count(), 1);
}

} // namespace
