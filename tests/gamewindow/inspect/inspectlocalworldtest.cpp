// The real game client in a shown main window, signed in to the local world over loopback: the
// inspect entry of the context menu of the object in the character's hand asks the server, whose
// answer opens the inspect dialog with the object's name and details; inspecting the own
// character opens the inspect-player dialog with what it wears; and the server's outfit dialog
// data reach the session's outfit dialog storage when the player asks for the dialog.
#include "../../client/gameclient/gameclienttestsupport.h"
#include "support/clientprocess.h"
#include "support/englishtexts.h"

#include "container/gameactions/containergameactionprovider.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/selectoutfitdialogdata.h"
#include "client/session/gameservergamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactiontype.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/buildpaths.h"
#include "support/display.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"
#include "support/localworldaccount.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// Its own namespace: the area's other files have helpers of the same names.
namespace inspectlocalworldtest
{
namespace
{

using norva::gamewindow::TContextMenuController;
using norva::contracts::TContextMenuEntryItem;
using norva::gamewindow::TInspectObjectDialogController;
using norva::test::TLocalWorldSignIn;

QQuickItem* findNamed(QQuickItem* pRoot, const QString& Name)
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

void collectNamed(QQuickItem* pRoot, const QString& Name, QList<QQuickItem*>& Found)
{
    if (pRoot == nullptr)
    {
        return;
    }
    if (pRoot->objectName() == Name)
    {
        Found.append(pRoot);
    }
    for (QQuickItem* pChild : pRoot->childItems())
    {
        collectNamed(pChild, Name, Found);
    }
}

class InspectInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        norva::gamewindow::registerGameWindowQmlTypes();
        // The component library's own types: the minimap's markers use its tooltip.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));

        // The character holds a war axe of tier 2, which the object pictures mark.
        norva::test::TLocalWorldCharacterDefinition Played;
        Played.name = norva::test::TLocalWorldAccount::testCharacterName();
        Played.id = localWorld.world.playerCreatureId;
        Played.level = localWorld.world.map.playerLevel;
        Played.vocation = localWorld.world.map.playerVocation;
        Played.weaponTier = 2;
        localWorld.world.characters.push_back(Played);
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

    norva::test::TLocalWorldServer::TSession& serverSession() { return localWorld.serverSession(); }

    std::vector<QByteArray> clientMessages(uint8_t Opcode)
    {
        std::vector<QByteArray> Found;
        for (const QByteArray& Message : serverSession().clientMessages)
        {
            if (static_cast<uint8_t>(Message.at(0)) == Opcode)
            {
                Found.push_back(Message);
            }
        }
        return Found;
    }

    // Shows the client's context menu with the actions and clicks the entry with the text.
    void clickMenuEntry(const std::vector<std::shared_ptr<norva::input::IGameAction>>& Actions, const QString& Text)
    {
        const auto pMenu = TContextMenuController::getSharedInstance();
        ASSERT_NE(pMenu, nullptr);
        pMenu->showGameActionsWithShortcuts(Actions, {}, {}, {});
        int Row = -1;
        int EntryRow = 0;
        for (QObject* pObject : pMenu->getEntries())
        {
            const auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pObject);
            if (pEntry->isSeparator())
            {
                continue;
            }
            if (pEntry->getText() == Text)
            {
                Row = EntryRow;
            }
            ++EntryRow;
        }
        ASSERT_GE(Row, 0) << Text.toStdString() << " is not in the menu";
        QQuickItem* pRowItem = nullptr;
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                QList<QQuickItem*> Rows;
                collectNamed(pMenu->getMenuItem(), QStringLiteral("contextMenuEntry"), Rows);
                std::sort(Rows.begin(), Rows.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
                if (!pMenu->isShown() || Rows.size() != EntryRow)
                {
                    return false;
                }
                // The rows stand at their places once the column is laid out.
                for (int Index = 1; Index < Rows.size(); ++Index)
                {
                    if (Rows[Index]->y() < Rows[Index - 1]->y() + Rows[Index - 1]->height())
                    {
                        return false;
                    }
                }
                pRowItem = Rows[Row];
                return pRowItem->isVisible() && pRowItem->width() > 0;
            },
            20000));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                          pRowItem->mapToScene(QPointF(pRowItem->width() / 2, pRowItem->height() / 2)).toPoint());
    }

    // The menu's entries read as the player reads them.
    norva::test::TEnglishTexts texts;
    norva::test::TLocalWorldSignIn localWorld;
    QQuickWindow window;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
    QTimer frames;
};

TEST_F(InspectInTheLocalWorld, TheInspectEntryOfTheHandsObjectOpensTheDialogWithTheServersDescription)
{
    const auto pDialog = client->findService<TInspectObjectDialogController>();
    ASSERT_NE(pDialog, nullptr);
    const int HandSlot = norva::test::TLocalWorldCharacter::LeftHandSlot;
    std::vector<std::shared_ptr<norva::input::IGameAction>> Offered;
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            Offered = session->getContainerGameActionProvider()->getGameActionsForInventorySlot(HandSlot);
            return std::any_of(Offered.cbegin(), Offered.cend(),
                               [](const auto& pAction)
                               { return pAction->getType() == norva::input::GameActionType::InspectObject; });
        },
        10000))
        << "the axe never reached the hand";

    clickMenuEntry(norva::input::buildContextMenuGameActions(Offered, {9, 11, 1}), QStringLiteral("Inspect"));

    // The server read the request for the hand's slot off the wire.
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return !clientMessages(norva::test::clientopcodes::InspectObject).empty(); }, 10000))
        << serverSession().closeReason.toStdString();
    const QByteArray Sent = clientMessages(norva::test::clientopcodes::InspectObject).front();
    norva::test::TWireCursor Request(Sent);
    EXPECT_EQ(Request.u8(), norva::test::clientopcodes::InspectObject);
    EXPECT_EQ(Request.u8(), 0) << "a position";
    EXPECT_EQ(Request.u16(), 0xFFFF);
    EXPECT_EQ(Request.u16(), HandSlot);
    EXPECT_EQ(Request.u8(), 0);
    EXPECT_TRUE(Request.atEnd());

    // Its answer opens the dialog in the window's dialog placeholder.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pDialog->getDialogItem() != nullptr; }, 10000));
    QQuickItem* pDialogItem = pDialog->getDialogItem();
    EXPECT_TRUE(client->getDialogPlaceholder()->isAncestorOf(pDialogItem));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            QQuickItem* pName = findNamed(pDialogItem, QStringLiteral("objectNameText"));
            return pName != nullptr && pName->isVisible() && pName->width() > 0;
        },
        20000));
    EXPECT_EQ(findNamed(pDialogItem, QStringLiteral("objectNameText"))->property("text").toString(),
              QStringLiteral("war axe"));
    const QString Information =
        findNamed(pDialogItem, QStringLiteral("objectInformationText"))->property("text").toString();
    EXPECT_TRUE(Information.contains(QStringLiteral("Attack:</td>  <td style=\"padding-top:0px\">12</td>")))
        << Information.toStdString();
    EXPECT_TRUE(Information.contains(QStringLiteral("Weight:</td>  <td style=\"padding-top:5px\">40.00 oz</td>")))
        << Information.toStdString();
    // The server's markup-like text is shown as written.
    EXPECT_TRUE(Information.contains(QStringLiteral(">Cuts &lt;wood&gt; &amp; rope</td>")))
        << Information.toStdString();
    QQuickItem* pRenderer = findNamed(pDialogItem, QStringLiteral("objectRenderer"));
    ASSERT_NE(pRenderer, nullptr);
    EXPECT_EQ(pRenderer->property("typeid").toInt(), 109);
    QQuickItem* pTierMark = findNamed(pDialogItem, QStringLiteral("upgradeTierMark"));
    ASSERT_NE(pTierMark, nullptr);
    EXPECT_TRUE(pTierMark->isVisible());
    EXPECT_EQ(pTierMark->property("text").toString(), QStringLiteral("T2"));
    EXPECT_TRUE(serverSession().closeReason.isEmpty()) << serverSession().closeReason.toStdString();
}

TEST_F(InspectInTheLocalWorld, InspectingTheOwnCharacterShowsWhatItWearsAndItsOutfit)
{
    const auto pDialog = client->findService<norva::gamewindow::TInspectPlayerDialogController>();
    ASSERT_NE(pDialog, nullptr);
    const auto Offered =
        session->getBattleListGameActionProvider()->getGameActionsForCreature(localWorld.world.playerCreatureId);
    clickMenuEntry(norva::input::buildContextMenuGameActions(Offered, {10, 1, 16}), QStringLiteral("Inspect Aria"));

    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pDialog->getDialogItem() != nullptr; }, 10000))
        << serverSession().closeReason.toStdString();
    EXPECT_TRUE(client->getDialogPlaceholder()->isAncestorOf(pDialog->getDialogItem()));
    const QList<QObject*>& Entries = pDialog->getInspectObjectList();
    ASSERT_EQ(Entries.size(), 11);
    const auto entry = [&Entries](int Index)
    { return qobject_cast<norva::contracts::TInspectObjectQMLData*>(Entries[Index]); };
    const int HandSlot = norva::test::TLocalWorldCharacter::LeftHandSlot;
    EXPECT_EQ(entry(HandSlot - 1)->getObjectName(), QStringLiteral("war axe"));
    EXPECT_EQ(entry(HandSlot - 1)->getAppearanceID(), 109u);
    EXPECT_EQ(entry(HandSlot - 1)->getObjectUpgradeTier(), 2u);
    EXPECT_EQ(entry(0)->getObjectName(), QString()) << "nothing on the head";
    EXPECT_EQ(entry(10)->getObjectName(), QStringLiteral("Aria"));
    EXPECT_EQ(entry(10)->getAppearanceID(), localWorld.world.map.playerOutfit);
    EXPECT_TRUE(pDialog->getShowCharacterInfoButton()) << "the player inspects their own character";
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            QQuickItem* pName = findNamed(pDialog->getDialogItem(), QStringLiteral("shownNameText"));
            return pName != nullptr && pName->property("text").toString() == QStringLiteral("Aria");
        },
        20000));
    // The hand's picture carries the axe's tier; the empty head slot has no mark.
    const auto tierMark = [&pDialog](int Slot)
    {
        QQuickItem* pMark = findNamed(findNamed(pDialog->getDialogItem(), QStringLiteral("equipmentSlot_%1").arg(Slot)),
                                      QStringLiteral("upgradeTierMark"));
        return pMark == nullptr ? QStringLiteral("(missing)")
                                : pMark->isVisible() ? pMark->property("text").toString() : QString();
    };
    EXPECT_EQ(tierMark(HandSlot), QStringLiteral("T2"));
    EXPECT_EQ(tierMark(1), QString());
    EXPECT_TRUE(serverSession().closeReason.isEmpty()) << serverSession().closeReason.toStdString();
}

TEST_F(InspectInTheLocalWorld, AskingForTheOutfitDialogBringsTheServersOutfitData)
{
    const auto pHandler = session->getPlayerProtocolMessageHandler();
    ASSERT_NE(pHandler, nullptr);
    QSignalSpy Shown(pHandler.get(), &norva::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog);
    const auto Offered =
        session->getBattleListGameActionProvider()->getGameActionsForCreature(localWorld.world.playerCreatureId);
    clickMenuEntry(norva::input::buildContextMenuGameActions(Offered, {10, 1, 100}), QStringLiteral("Set Outfit"));

    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Shown.count() == 1; }, 10000))
        << serverSession().closeReason.toStdString();
    ASSERT_EQ(clientMessages(norva::test::clientopcodes::GetOutfit).size(), 1u);
    const auto pStorage = session->getOutfitDialogStorage();
    ASSERT_NE(pStorage, nullptr);
    const auto pData = pStorage->getCurrentOutfitDialogData();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->currentOutfit.lookType, localWorld.world.map.playerOutfit);
    ASSERT_EQ(pData->outfits.size(), 2u);
    EXPECT_EQ(pData->outfits[1].name, QStringLiteral("Hunter"));
    ASSERT_EQ(pData->mounts.size(), 1u);
    EXPECT_EQ(pData->mounts[0].name, QStringLiteral("Pony"));
    EXPECT_EQ(pData->currentFamiliarLookType, 990);
    EXPECT_EQ(pData->dialogMode, norva::game::TSelectOutfitDialogData::EDialogMode::SelectOutfit);
    EXPECT_FALSE(pData->isMounted);
}

} // namespace
} // namespace inspectlocalworldtest
