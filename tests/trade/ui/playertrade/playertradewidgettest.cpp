// The player trade widget as the sidebar widgets manager opens it on a real test game session:
// the server's offers reach its real QML, its requests reach the session's trade handler as
// client messages, and the server's close or the player's close remove it.
#include "contextmenufixture.h"
#include "dialogtestwindow.h"
#include "gamewindow/sidebartestsupport.h"
#include "testgamesession.h"

#include "appearances/appearancestestsupport.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactioninspectobject.h"
#include "input/actions/locationplayertradegameactioncontext.h"
#include "input/eventfiltermanager.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "support/englishtexts.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"
#include "trade/playertrade/playertradeobject.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradestorage.h"
#include "trade/ui/playertrade/playertradecontroller.h"

#include <QQuickItem>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::gamewindow::TSidebarWidgetsManager;
using norva::test::TDialogTestWindow;
using norva::trade::TPlayerTradeController;
using norva::trade::TPlayerTradeProtocolMessageHandler;

template <typename TMessage>
TMessage offer(const std::string& Name, std::initializer_list<std::uint32_t> TypeIds)
{
    TMessage Message;
    Message.set_player_name(Name);
    for (const std::uint32_t TypeId : TypeIds)
    {
        Message.add_offered_objects()->set_appearance_type_id(TypeId);
    }
    return Message;
}

class PlayerTradeWidgetTest : public testing::Test
{
protected:
    PlayerTradeWidgetTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        // The offered objects' types, so that the offers hold real objects to draw.
        norva::protobuf::appearances::Appearances Types;
        for (const std::uint32_t TypeId : {3031u, 3264u, 2854u})
        {
            norva::test::addAppearance(Types.mutable_object(), TypeId);
        }
        norva::test::addAppearance(Types.mutable_effect(), 13, {1000});
        const auto pMetadata = norva::test::makeMetadata();
        m_Services.pAppearancesManager->parseAppearances(norva::test::serialize(Types), pMetadata);
        m_Services.pAppearancesManager->finalizeAppearances(pMetadata.get());
        m_Stage.placeIn(m_Window.contentItem());
        norva::contracts::IContextMenuController::setSharedInstance(m_pMenu);

        norva::contracts::TSidebarWidgetKind Kind;
        Kind.create = [](const norva::contracts::TSidebarWidgetCreationContext& Creation)
            -> std::unique_ptr<norva::contracts::TSidebarWidgetControllerBase>
        { return std::make_unique<TPlayerTradeController>(Creation.pGameWindowItem, Creation.pQmlEngine); };
        Kind.connectToManager =
            [](norva::contracts::TSidebarWidgetControllerBase& Widget, norva::contracts::ISidebarWidgets& Manager)
        {
            QObject::connect(static_cast<TPlayerTradeController*>(&Widget), &TPlayerTradeController::publishGameAction,
                             &Manager, &TSidebarWidgetsManager::publishGameAction);
        };
        m_pWidgets->setPlayerTradeWidgetKind(Kind);
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });

        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pHandler = m_pSession->getPlayerTradeProtocolMessageHandler();
        using Handler = TPlayerTradeProtocolMessageHandler;
        QObject::connect(m_pHandler.get(), &Handler::sendLookTrade,
                         [this](const pb::GameclientMessageLookTrade& Message)
                         { m_Sent << QStringLiteral("look %1 %2").arg(Message.trade_side()).arg(Message.index()); });
        QObject::connect(m_pHandler.get(), &Handler::sendAcceptTrade,
                         [this](const pb::GameclientMessageAcceptTrade&) { m_Sent << QStringLiteral("accept"); });
        QObject::connect(m_pHandler.get(), &Handler::sendRejectTrade,
                         [this](const pb::GameclientMessageRejectTrade&) { m_Sent << QStringLiteral("reject"); });
        m_pWidgets->connectToGameSession(m_pSession);
        TDialogTestWindow::settle();
    }

    ~PlayerTradeWidgetTest() override
    {
        m_pWidgets->connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        norva::contracts::IContextMenuController::setSharedInstance(nullptr);
    }

    TPlayerTradeController* widget() const
    {
        return dynamic_cast<TPlayerTradeController*>(m_pWidgets->getPlayerTradeWidget());
    }

    QString text(const char* ObjectName) const
    {
        QQuickItem* pItem =
            widget() ? norva::test::findItem(widget()->getWidgetItem(), QLatin1String(ObjectName)) : nullptr;
        return pItem ? pItem->property("text").toString() : QStringLiteral("(missing)");
    }

    int slotCount(const QString& Side) const
    {
        int Count = 0;
        while (widget() &&
               norva::test::findItem(widget()->getWidgetItem(), QStringLiteral("%1OfferSlot_%2").arg(Side).arg(Count)))
        {
            ++Count;
        }
        return Count;
    }

    void openTrade()
    {
        m_pHandler->handleOwnOfferMessage(offer<pb::GameserverMessageOwnOffer>("Local Knight", {3031, 3264}));
        m_pHandler->handleCounterOfferMessage(offer<pb::GameserverMessageCounterOffer>("Trading Partner", {2854}));
        TDialogTestWindow::settle();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    norva::test::TSidebarTestStage m_Stage;
    QQuickItem m_MenuPlaceholder{m_Window.contentItem()};
    std::shared_ptr<norva::contracts::IContextMenuController> m_pMenu =
        norva::test::makeContextMenu(m_Window.engine(), &m_MenuPlaceholder,
                                     std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr));
    std::shared_ptr<norva::gamewindow::TSidebarManager> m_pSidebars =
        std::make_shared<norva::gamewindow::TSidebarManager>(m_Window.engine(), &m_Stage.rightPlaceholder,
                                                             &m_Stage.rightManagerItem, &m_Stage.leftPlaceholder,
                                                             &m_Stage.leftManagerItem);
    std::shared_ptr<TSidebarWidgetsManager> m_pWidgets = std::make_shared<TSidebarWidgetsManager>(
        m_pSidebars,
        norva::contracts::TSidebarWidgetCreationContext{&m_Stage.gameWindowItem, m_Window.engine(), nullptr, nullptr,
                                                        m_Services.pClientOptions, m_Services.pFileSystemHelper},
        std::map<norva::contracts::EWidgetType, norva::contracts::TSidebarWidgetKind>{});
    std::shared_ptr<TPlayerTradeProtocolMessageHandler> m_pHandler;
    QStringList m_Sent;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(PlayerTradeWidgetTest, TheServersOffersOpenAndFillTheWidget)
{
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    EXPECT_EQ(widget(), nullptr);
    openTrade();
    TPlayerTradeController* pWidget = widget();
    ASSERT_NE(pWidget, nullptr);
    ASSERT_NE(pWidget->getWidgetItem(), nullptr);
    EXPECT_NE(pWidget->getParentSidebarId(), norva::contracts::NoSidebarId);
    // Its caption tells it from the NPC trade widget, which may share its column.
    EXPECT_EQ(pWidget->getWidgetItem()->property("caption").toString(), QStringLiteral("Player Trade"));
    EXPECT_NE(qtTrId("player_trade_caption"), qtTrId("npc_trade_caption"));
    EXPECT_EQ(text("ownOfferName"), QStringLiteral("Local Knight"));
    EXPECT_EQ(text("counterOfferName"), QStringLiteral("Trading Partner"));
    // Both names stand clear of the widget's edges, where the column draws its border.
    for (const char* NameItem : {"ownOfferName", "counterOfferName"})
    {
        SCOPED_TRACE(NameItem);
        QQuickItem* pName = norva::test::findItem(pWidget->getWidgetItem(), QLatin1String(NameItem));
        ASSERT_NE(pName, nullptr);
        const QRectF Shown = pName->mapRectToItem(pWidget->getWidgetItem(), QRectF(0, 0, pName->width(), pName->height()));
        EXPECT_GE(Shown.left(), 2);
        EXPECT_LE(Shown.right(), pWidget->getWidgetItem()->width() - 2);
    }
    EXPECT_EQ(slotCount(QStringLiteral("own")), 2);
    EXPECT_EQ(slotCount(QStringLiteral("counter")), 1);
    // Each slot draws its object, not its type number.
    for (const auto& [Name, TypeId] : {std::pair{"ownOfferObject_1", 3264}, std::pair{"counterOfferObject_0", 2854}})
    {
        SCOPED_TRACE(Name);
        QQuickItem* pObject = norva::test::findItem(pWidget->getWidgetItem(), QLatin1String(Name));
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->property("typeid").toInt(), TypeId);
        EXPECT_TRUE(pObject->isVisible());
    }
    // Each name shows whole in its half of the widget, also one of the greatest length.
    for (const std::string& Name : {std::string("Guarded Paladin"), std::string("Guarded Paladin of Harbourton")})
    {
        SCOPED_TRACE(Name);
        m_pHandler->handleCounterOfferMessage(offer<pb::GameserverMessageCounterOffer>(Name, {2854}));
        TDialogTestWindow::settle();
        QQuickItem* pName = norva::test::findItem(pWidget->getWidgetItem(), QStringLiteral("counterOfferName"));
        ASSERT_NE(pName, nullptr);
        EXPECT_EQ(pName->property("text").toString(), QString::fromStdString(Name));
        EXPECT_FALSE(pName->property("truncated").toBool());
        EXPECT_LE(pName->property("contentWidth").toReal(), pName->width());
    }
    ASSERT_EQ(pWidget->getOwnOffer().size(), 2);
    const auto* pSecond = qobject_cast<norva::trade::TPlayerTradeObject*>(pWidget->getOwnOffer().at(1));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->getSlotID(), 1u);

    // A new own offer is a new trade: a new widget, the partner's side empty again.
    m_pHandler->handleOwnOfferMessage(offer<pb::GameserverMessageOwnOffer>("Local Knight", {3031}));
    TDialogTestWindow::settle();
    ASSERT_NE(widget(), nullptr);
    EXPECT_EQ(slotCount(QStringLiteral("own")), 1);
    EXPECT_EQ(slotCount(QStringLiteral("counter")), 0);
    EXPECT_TRUE(widget()->getTradePartnerName().isEmpty());

    // The server's close removes it at once.
    m_pHandler->handleCloseTradeMessage(pb::GameserverMessageCloseTrade());
    EXPECT_EQ(widget(), nullptr);
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(PlayerTradeWidgetTest, EachOfferedObjectShowsItsUpgradeTier)
{
    auto Own = offer<pb::GameserverMessageOwnOffer>("Local Knight", {3031, 3264});
    Own.mutable_offered_objects(1)->MutableExtension(pb::upgradeable_object)->set_tier(2);
    m_pHandler->handleOwnOfferMessage(Own);
    auto Counter = offer<pb::GameserverMessageCounterOffer>("Trading Partner", {2854});
    Counter.mutable_offered_objects(0)->MutableExtension(pb::upgradeable_object)->set_tier(1);
    m_pHandler->handleCounterOfferMessage(Counter);
    TDialogTestWindow::settle();
    ASSERT_NE(widget(), nullptr);
    QQuickItem* pItem = widget()->getWidgetItem();
    EXPECT_EQ(norva::test::visibleText(pItem, QStringLiteral("ownOfferTier_0")), QString()) << "no tier, no mark";
    EXPECT_EQ(norva::test::visibleText(pItem, QStringLiteral("ownOfferTier_1")), QStringLiteral("T2"));
    EXPECT_EQ(norva::test::visibleText(pItem, QStringLiteral("counterOfferTier_0")), QStringLiteral("T1"));
}

TEST_F(PlayerTradeWidgetTest, ThePlayersRequestsReachTheServerAndClosingRejects)
{
    openTrade();
    TPlayerTradeController* pWidget = widget();
    ASSERT_NE(pWidget, nullptr);
    pWidget->lookOwnTradeSide(1);
    pWidget->lookCounterOfferTradeSide(0);
    // Beyond the lists nothing is sent.
    pWidget->lookCounterOfferTradeSide(1);
    pWidget->lookOwnTradeSide(-1);
    pWidget->acceptTrade();
    EXPECT_EQ(m_Sent, (QStringList{"look 0 1", "look 1 0", "accept"}));

    // The menu of the partner's object: look, and inspect as a game action with the slot and side.
    pWidget->showContextMenuCounterOfferTradeSide(0);
    ASSERT_EQ(m_pMenu->getEntries().size(), 2);
    auto entry = [this](int Index)
    { return qobject_cast<norva::contracts::TContextMenuEntryItem*>(m_pMenu->getEntries().at(Index)); };
    EXPECT_EQ(entry(0)->getText(), qtTrId("context_look"));
    EXPECT_EQ(entry(1)->getText(), qtTrId("context_inspect_object"));
    emit entry(1)->triggered();
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pInspect = std::dynamic_pointer_cast<norva::input::TGameActionInspectObject>(m_Published.front());
    ASSERT_TRUE(pInspect);
    const auto pAt =
        std::dynamic_pointer_cast<norva::input::TLocationPlayerTradeGameActionContext>(pInspect->getLocation());
    ASSERT_TRUE(pAt);
    EXPECT_EQ(pAt->getEntryIndex(), 0);
    EXPECT_EQ(pAt->getSide(), 1);
    pWidget->showContextMenuCounterOfferTradeSide(0);
    emit qobject_cast<norva::contracts::TContextMenuEntryItem*>(m_pMenu->getEntries().at(0))->triggered();
    EXPECT_EQ(m_Sent.last(), QStringLiteral("look 1 0"));

    // The close button rejects the trade; the objects stay until the widget goes on the next turn.
    pWidget->onCloseClicked();
    EXPECT_EQ(m_Sent.last(), QStringLiteral("reject"));
    EXPECT_EQ(pWidget->getOwnOffer().size(), 2);
    EXPECT_TRUE(m_pSession->getPlayerTradeStorage()->getOwnOffer().empty());
    EXPECT_EQ(widget(), pWidget);
    TDialogTestWindow::settle();
    EXPECT_EQ(widget(), nullptr);
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(PlayerTradeWidgetTest, ANewTradeInTheTurnOfAClosedOneKeepsItsWidget)
{
    openTrade();
    widget()->onCloseClicked();
    // The server starts the next trade before the closed widget's turn is over.
    m_pHandler->handleOwnOfferMessage(offer<pb::GameserverMessageOwnOffer>("Local Knight", {3031}));
    TPlayerTradeController* pNext = widget();
    ASSERT_NE(pNext, nullptr);
    TDialogTestWindow::settle();
    EXPECT_EQ(widget(), pNext);
    EXPECT_EQ(slotCount(QStringLiteral("own")), 1);
}

TEST_F(PlayerTradeWidgetTest, WithoutASessionTheNamesAreUnknownAndRequestsGoNowhere)
{
    openTrade();
    TPlayerTradeController* pWidget = widget();
    ASSERT_NE(pWidget, nullptr);
    pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(pWidget->getOwnName(), qtTrId("dummy_unknown"));
    EXPECT_EQ(pWidget->getTradePartnerName(), qtTrId("dummy_unknown"));
    EXPECT_TRUE(pWidget->getOwnOffer().isEmpty());
    pWidget->acceptTrade();
    pWidget->lookOwnTradeSide(0);
    EXPECT_TRUE(m_Sent.isEmpty());
}

} // namespace
