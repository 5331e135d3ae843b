// The inspect dialogs with their real QML on a real test game session: the inspect action sends
// its request through the handler its place belongs to, exactly one reply for the inspect window
// opens the object dialog, and the server's player inspections fill the player dialog's slots.
#include "../../appearances/instances/instancestestsupport.h"
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactioninspectobject.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationnpctradegameactioncontext.h"
#include "input/actions/locationplayertradegameactioncontext.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "support/tempinstallation.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace inspectdialogstest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::contracts::TInspectObjectData;
using norva::contracts::TInspectObjectQMLData;
using norva::game::EInspectionListWindow;
using norva::game::TGameProtocolMessageHandler;
using norva::gamewindow::TInspectObjectDialogController;
using norva::gamewindow::TInspectPlayerDialogController;
using norva::input::IGameAction;
using norva::test::TDialogTestWindow;

TInspectObjectData inspected(QString Name, int Slot = TInspectObjectData::NoInventorySlot,
                             TInspectObjectData::Details Details = {})
{
    TInspectObjectData Data;
    Data.name = std::move(Name);
    Data.inventorySlot = Slot;
    Data.details = std::move(Details);
    return Data;
}

const TInspectObjectQMLData& entryAt(const QList<QObject*>& List, int Index)
{
    return *qobject_cast<const TInspectObjectQMLData*>(List.at(Index));
}

// Both dialogs in a shown window on a started test session; what they publish and what the
// session's queue sends are recorded.
class InspectDialogs : public testing::Test
{
protected:
    InspectDialogs()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        // A live session hands these requests to its message queue.
        const auto send = [this](const pb::GameclientMessageInspectObject& Message) { m_Sent.push_back(Message); };
        QObject::connect(handler().get(), &TGameProtocolMessageHandler::sendInspectObject, send);
        QObject::connect(m_pSession->getNPCTradeProtocolMessageHandler().get(),
                         &norva::trade::TNPCTradeProtocolMessageHandler::sendInspectObject, send);
        QObject::connect(m_pSession->getPlayerTradeProtocolMessageHandler().get(),
                         &norva::trade::TPlayerTradeProtocolMessageHandler::sendInspectObject, send);
        const auto record = [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(std::move(pAction)); };
        QObject::connect(&m_ObjectDialog, &TInspectObjectDialogController::publishGameAction, record);
        QObject::connect(&m_PlayerDialog, &TInspectPlayerDialogController::publishGameAction, record);
    }

    ~InspectDialogs() override
    {
        m_ObjectDialog.close();
        m_PlayerDialog.close();
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    std::shared_ptr<TGameProtocolMessageHandler> handler() const { return m_pSession->getGameProtocolMessageHandler(); }

    void inspect(std::shared_ptr<norva::input::IGameActionContext> pLocation)
    {
        m_ObjectDialog.handleGameAction(std::make_shared<norva::input::TGameActionInspectObject>(std::move(pLocation)));
    }

    const std::vector<pb::GameclientMessageInspectObject>& sentInspections() const { return m_Sent; }

    QString shownText(const QString& ObjectName) const
    {
        QQuickItem* pItem = norva::test::findItem(m_ObjectDialog.getDialogItem(), ObjectName);
        return pItem ? pItem->property("text").toString() : QStringLiteral("<none>");
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TInspectObjectDialogController m_ObjectDialog{m_Window.engine(), &m_Placeholder, m_Services.pClientOptions};
    TInspectPlayerDialogController m_PlayerDialog{m_Window.engine(), &m_Placeholder, m_Services.pClientOptions};
    std::vector<pb::GameclientMessageInspectObject> m_Sent;
    // The game actions the dialogs publish.
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(InspectDialogs, InspectingWithoutASessionDoesNothing)
{
    inspect(std::make_shared<norva::input::TLocationInventoryGameActionContext>(6));
    EXPECT_TRUE(sentInspections().empty());
    emit m_pSession->getGameProtocolMessageHandler()->inspectObjectDataReceived(
        {inspected(QStringLiteral("axe"))}, EInspectionListWindow::InspectionListWindowInspect);
    EXPECT_EQ(m_ObjectDialog.getDialogItem(), nullptr) << "no request was made, so no reply is waited for";
}

TEST_F(InspectDialogs, TheActionSendsTheRequestAndItsReplyOpensTheDialogOnce)
{
    m_ObjectDialog.setGameSession(m_pSession);
    // Another action passes the dialog untouched.
    m_ObjectDialog.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(10));
    EXPECT_TRUE(sentInspections().empty());

    inspect(std::make_shared<norva::input::TLocationInventoryGameActionContext>(6));
    ASSERT_EQ(sentInspections().size(), 1u);
    EXPECT_EQ(sentInspections()[0].location(), pb::LOCATION_IDENTIFIER_POSITION);
    EXPECT_EQ(sentInspections()[0].object_position().inventory_position().slot(), 6);

    // A list for the cyclopedia's object information is not this dialog's.
    emit handler()->inspectObjectDataReceived({inspected(QStringLiteral("axe"))},
                                              EInspectionListWindow::InspectionListWindowCyclopediaItemInfo);
    EXPECT_EQ(m_ObjectDialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_ObjectDialog.getInspectObjectList().isEmpty());

    QSignalSpy ListChanged(&m_ObjectDialog, &TInspectObjectDialogController::inspectObjectListChanged);
    emit handler()->inspectObjectDataReceived(
        {inspected(QStringLiteral("short sword"), TInspectObjectData::NoInventorySlot,
                   {{QStringLiteral("Attack"), QStringLiteral("<12>")}})},
        EInspectionListWindow::InspectionListWindowInspect);
    ASSERT_NE(m_ObjectDialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_ObjectDialog.getDialogItem()->isVisible());
    EXPECT_GE(ListChanged.count(), 1);
    ASSERT_EQ(m_ObjectDialog.getInspectObjectList().size(), 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(shownText(QStringLiteral("objectNameText")), QStringLiteral("short sword"));
    EXPECT_TRUE(shownText(QStringLiteral("objectInformationText")).contains(QStringLiteral("&lt;12&gt;</td>")));

    // The reply was the one waited for: a later list does not replace the shown one.
    emit handler()->inspectObjectDataReceived({inspected(QStringLiteral("axe")), inspected(QStringLiteral("bow"))},
                                              EInspectionListWindow::InspectionListWindowInspect);
    ASSERT_EQ(m_ObjectDialog.getInspectObjectList().size(), 1);
    EXPECT_EQ(entryAt(m_ObjectDialog.getInspectObjectList(), 0).getObjectName(), QStringLiteral("short sword"));

    norva::test::sendKey(m_ObjectDialog.getDialogItem(), Qt::Key_Return);
    EXPECT_EQ(m_ObjectDialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_ObjectDialog.getInspectObjectList().isEmpty());
}

TEST_F(InspectDialogs, TradeEntriesAreInspectedThroughTheirTradesHandlers)
{
    m_ObjectDialog.setGameSession(m_pSession);
    const auto Type = norva::test::makeObjectType(norva::test::TGroupLayout());
    inspect(std::make_shared<norva::input::TLocationNpcTradeGameActionContext>(
        std::make_shared<norva::appearances::TCumulativeObjectAppearanceInstance>(
            Type, 1, norva::appearances::TAppearanceInstanceCreation{})));
    inspect(std::make_shared<norva::input::TLocationPlayerTradeGameActionContext>(3, 1));

    const auto& Sent = sentInspections();
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0].location(), pb::LOCATION_IDENTIFIER_NPCTRADE);
    EXPECT_EQ(Sent[0].object_identifier().type_id(), 100u);
    EXPECT_EQ(Sent[1].location(), pb::LOCATION_IDENTIFIER_SAFE_TRADE);
    EXPECT_EQ(Sent[1].index(), 3u);
    EXPECT_EQ(static_cast<int>(Sent[1].trade_side()), 1);

    // Each request waits for its reply: the second one's reply opens the dialog.
    emit handler()->inspectObjectDataReceived({inspected(QStringLiteral("axe"))},
                                              EInspectionListWindow::InspectionListWindowInspect);
    EXPECT_NE(m_ObjectDialog.getDialogItem(), nullptr);
}

TEST_F(InspectDialogs, CopyPublishesTheEntriesTextsOneAfterTheOther)
{
    m_ObjectDialog.showDialog({inspected(QStringLiteral("axe"), 5, {{QStringLiteral("Attack"), QStringLiteral("9")}}),
                               inspected(QStringLiteral("bow"))});
    TDialogTestWindow::settle();
    QQuickItem* pCopy = norva::test::findItem(m_ObjectDialog.getDialogItem(), QStringLiteral("copyButton"));
    ASSERT_NE(pCopy, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pCopy, "clicked"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), norva::input::GameActionType::CopyTrustedTextToClipboard);
    const auto& Copy = static_cast<const norva::input::TGameActionCopyTrustedTextToClipboard&>(*m_Published[0]);
    EXPECT_EQ(Copy.getText(), QStringLiteral("Inspecting axe\nAttack: 9\nInspecting bow\n"));
}

TEST_F(InspectDialogs, APlayerInspectionFillsTheTenSlotsAndTheOutfitEntry)
{
    const auto OutfitType = norva::test::makeType(1, {{1, norva::test::TGroupLayout(4)}}, {}, 128);
    const auto dressed = [&OutfitType](QString Name)
    {
        TInspectObjectData Data = inspected(std::move(Name));
        Data.pImage = std::make_shared<norva::appearances::TCustomizableOutfitAppearanceInstance>(
            OutfitType, 2, norva::appearances::TOutfitConfiguration{},
            norva::appearances::TAppearanceInstanceCreation{});
        return Data;
    };
    struct TCase
    {
        const char* name;
        std::vector<TInspectObjectData> list;
        // The object names of the eleven entries, empty for an empty slot; none at all for no entries.
        QStringList names;
    };
    const std::vector<TCase> Cases = {
        {"an empty inspection: no entries at all", {}, {}},
        {"slots 1 and 10, a slot 99 element skipped, the outfit last",
         {inspected("helmet", 1), inspected("belt", 10), inspected("stray", 99), dressed("Aria")},
         {"helmet", "", "", "", "", "", "", "", "", "belt", "Aria"}},
        {"no outfit last: the eleventh entry stays empty",
         {inspected("helmet", 1), inspected("boots", 8)},
         {"helmet", "", "", "", "", "", "", "boots", "", "", ""}},
        {"two elements of one slot: the later fills it",
         {inspected("old ring", 9), inspected("new ring", 9), dressed("Aria")},
         {"", "", "", "", "", "", "", "", "new ring", "", "Aria"}},
    };
    m_PlayerDialog.setGameSession(m_pSession);
    for (const TCase& Case : Cases)
    {
        emit handler()->requestOpenInspectPlayerDialog(Case.list);
        ASSERT_NE(m_PlayerDialog.getDialogItem(), nullptr) << Case.name;
        QStringList Names;
        for (int Index = 0; Index < m_PlayerDialog.getInspectObjectList().size(); ++Index)
        {
            const TInspectObjectQMLData& Entry = entryAt(m_PlayerDialog.getInspectObjectList(), Index);
            Names << Entry.getObjectName();
            EXPECT_EQ(Entry.getInventorySlot(), Index < 10 ? Index + 1 : 99) << Case.name << " entry " << Index;
        }
        EXPECT_EQ(Names, Case.names) << Case.name;
        TDialogTestWindow::settle();
    }
}

TEST_F(InspectDialogs, AnObjectsPictureShowsItsUpgradeTierInBothDialogs)
{
    const auto Type = norva::test::makeObjectType(norva::test::TGroupLayout());
    const auto withTier = [&Type](QString Name, std::uint8_t Tier, int Slot)
    {
        TInspectObjectData Data = inspected(std::move(Name), Slot);
        Data.pImage = std::make_shared<norva::appearances::TUpgradeableObjectAppearanceInstance>(
            Type, Tier, norva::appearances::TAppearanceInstanceCreation{});
        return Data;
    };
    const auto markIn = [](QQuickItem* pDialog, const QString& Picture)
    { return norva::test::visibleText(norva::test::findItem(pDialog, Picture), QStringLiteral("upgradeTierMark")); };

    m_ObjectDialog.showDialog({withTier(QStringLiteral("war axe"), 2, TInspectObjectData::NoInventorySlot),
                               withTier(QStringLiteral("war axe"), 0, TInspectObjectData::NoInventorySlot),
                               inspected(QStringLiteral("bow"))});
    TDialogTestWindow::settle();
    ASSERT_NE(m_ObjectDialog.getDialogItem(), nullptr);
    EXPECT_EQ(markIn(m_ObjectDialog.getDialogItem(), QStringLiteral("inspectEntry_0")), QStringLiteral("T2"));
    EXPECT_EQ(markIn(m_ObjectDialog.getDialogItem(), QStringLiteral("inspectEntry_1")), QString()) << "tier 0";
    EXPECT_EQ(markIn(m_ObjectDialog.getDialogItem(), QStringLiteral("inspectEntry_2")), QString()) << "no picture";

    m_PlayerDialog.setGameSession(m_pSession);
    emit handler()->requestOpenInspectPlayerDialog(
        {withTier(QStringLiteral("helmet"), 1, 1), withTier(QStringLiteral("war axe"), 0, 6)});
    TDialogTestWindow::settle();
    ASSERT_NE(m_PlayerDialog.getDialogItem(), nullptr);
    EXPECT_EQ(markIn(m_PlayerDialog.getDialogItem(), QStringLiteral("equipmentSlot_1")), QStringLiteral("T1"));
    EXPECT_EQ(markIn(m_PlayerDialog.getDialogItem(), QStringLiteral("equipmentSlot_6")), QString());
}

TEST_F(InspectDialogs, OnesOwnCharacterOffersTheCharacterInformation)
{
    const auto OutfitType = norva::test::makeType(1, {{1, norva::test::TGroupLayout(4)}}, {}, 128);
    TInspectObjectData Self = inspected(QStringLiteral("Aria"));
    Self.pImage = std::make_shared<norva::appearances::TCustomizableOutfitAppearanceInstance>(
        OutfitType, 2, norva::appearances::TOutfitConfiguration{}, norva::appearances::TAppearanceInstanceCreation{});
    TInspectObjectData Other = Self;
    Other.name = QStringLiteral("Bram");

    const auto pCreatures = m_pSession->getCreatureStorage();
    pCreatures->setPlayerId(0x10000001);
    const auto pPlayer = pCreatures->createCreature(0x10000001);
    pPlayer->setName(QStringLiteral("Aria"));
    pCreatures->announcePlayer(pPlayer);

    m_PlayerDialog.setGameSession(m_pSession);
    emit handler()->requestOpenInspectPlayerDialog({Other});
    EXPECT_FALSE(m_PlayerDialog.getShowCharacterInfoButton());
    emit handler()->requestOpenInspectPlayerDialog({Self});
    ASSERT_TRUE(m_PlayerDialog.getShowCharacterInfoButton());
    TDialogTestWindow::settle();
    QQuickItem* pButton = norva::test::findItem(m_PlayerDialog.getDialogItem(), QStringLiteral("characterInfoButton"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_TRUE(pButton->isVisible());

    ASSERT_TRUE(QMetaObject::invokeMethod(pButton, "clicked"));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenCyclopedia>(m_Published[0]);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 2);
    EXPECT_EQ(m_PlayerDialog.getDialogItem(), nullptr);
    EXPECT_FALSE(m_PlayerDialog.getShowCharacterInfoButton());
}

TEST_F(InspectDialogs, ThePlayerDialogCopiesWhatItsViewComposesAndFollowsTheSession)
{
    m_PlayerDialog.setGameSession(m_pSession);
    emit handler()->requestOpenInspectPlayerDialog(
        {inspected("helmet", 1, {{QStringLiteral("Armor"), QStringLiteral("5")}}), inspected("belt", 10)});
    TDialogTestWindow::settle();
    QQuickItem* pCopy = norva::test::findItem(m_PlayerDialog.getDialogItem(), QStringLiteral("copyButton"));
    ASSERT_NE(pCopy, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(pCopy, "clicked"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), norva::input::GameActionType::CopyTrustedTextToClipboard);
    EXPECT_EQ(static_cast<const norva::input::TGameActionCopyTrustedTextToClipboard&>(*m_Published[0]).getText(),
              QStringLiteral("Inspecting helmet\nArmor: 5\nInspecting belt\n"));

    // Without a session the dialog closes and the old session's inspections no longer reach it.
    m_PlayerDialog.setGameSession(nullptr);
    EXPECT_EQ(m_PlayerDialog.getDialogItem(), nullptr);
    emit handler()->requestOpenInspectPlayerDialog({inspected("helmet", 1)});
    EXPECT_EQ(m_PlayerDialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_PlayerDialog.getInspectObjectList().isEmpty());
}

} // namespace
} // namespace inspectdialogstest
