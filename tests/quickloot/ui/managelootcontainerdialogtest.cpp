// The manage-loot-container dialog with its real QML on a real test game session: its rows follow
// the server's loot-container report, and the player's choices in it travel as game actions
// through the session's router to the quick-loot handler, which sends them as client messages.
#include "../../appearances/appearancestestsupport.h"
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/cyclopediarecords.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "quickloot/protocol/quicklootprotocolmessagehandler.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"
#include "quickloot/ui/lootcontainerqmlinfo.h"
#include "quickloot/ui/managelootcontainerdialogcontroller.h"
#include "support/legibility.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// Its own namespace: the area's other files see objects of the same names through the
// namespaces of their shared test headers.
namespace managelootcontainertest
{
namespace
{

namespace pb = norva::protobuf::protocol;
namespace GameActionType = norva::input::GameActionType;
using norva::input::IGameAction;
using norva::input::IGameActionContext;
using norva::quickloot::TLootContainerQMLInfo;
using norva::quickloot::TManageLootContainerDialogController;
using norva::quickloot::TQuickLootBlackWhitelistStorage;
using norva::test::TDialogTestWindow;

constexpr quint32 CharacterId = 4712;
constexpr std::uint16_t Bag = 500;
constexpr std::uint16_t Corpse = 501;
constexpr std::uint16_t Sword = 502;
constexpr std::uint16_t Shield = 503;

std::shared_ptr<norva::appearances::TAppearancesManager> makeManager()
{
    norva::test::pb::Appearances Message;
    auto& BagType = norva::test::addAppearance(Message.mutable_object(), Bag);
    BagType.mutable_flags()->set_container(true);
    BagType.set_name("bag");
    auto& CorpseType = norva::test::addAppearance(Message.mutable_object(), Corpse);
    CorpseType.mutable_flags()->set_container(true);
    CorpseType.mutable_flags()->set_corpse(true);
    norva::test::addAppearance(Message.mutable_object(), Sword).set_name("sword");
    norva::test::addAppearance(Message.mutable_object(), Shield).set_name("shield");
    norva::test::addAppearance(Message.mutable_effect(), 13);
    return norva::test::makeAppearancesManager(Message);
}

std::shared_ptr<IGameActionContext> containerSlot()
{
    return std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(1, 3);
}

std::shared_ptr<norva::input::TGameActionTargetSelected> picked(std::shared_ptr<IGameActionContext> Location,
                                                                std::uint16_t TypeId)
{
    return std::make_shared<norva::input::TGameActionTargetSelected>(
        std::move(Location), std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(TypeId));
}

class ManageLootContainerDialogTest : public testing::Test
{
protected:
    ManageLootContainerDialogTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        m_Services.pAppearancesManager = makeManager();
        m_Services.pInstanceFactory =
            std::make_shared<norva::appearances::TAppearanceInstanceFactory>(m_Services.pAppearancesManager);
        m_pSession = m_Services.makeSession();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(800, 600));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(CharacterId);

        // The dialog on the session's router, as the client's router reaches it.
        auto* pRouter = m_pSession->getGameActionRouter()->getInternalRouter().get();
        QObject::connect(&m_Dialog, &TManageLootContainerDialogController::publishGameAction, pRouter,
                         &norva::game::TInternalGameActionRouter::handleGameActionInternal);
        QObject::connect(pRouter, &norva::game::TInternalGameActionRouter::publishGameActionInternal, &m_Dialog,
                         &TManageLootContainerDialogController::handleGameAction);
        QObject::connect(pRouter, &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                         [this](std::shared_ptr<IGameAction> pAction) { m_Routed.push_back(pAction->getType()); });

        using Handler = norva::quickloot::TQuickLootProtocolMessageHandler;
        const auto pHandler = m_pSession->getParts().find<Handler>();
        m_pHandler = pHandler;
        QObject::connect(pHandler.get(), &Handler::sendLootContainer,
                         [this](const pb::GameclientMessageLootContainer& Message)
                         {
                             m_Sent << QStringLiteral("container %1 category %2 type %3 fallback %4")
                                           .arg(Message.action())
                                           .arg(Message.has_object_category() ? Message.object_category() : 0)
                                           .arg(Message.object_identifier().type_id())
                                           .arg(Message.has_use_main_backpack_as_fallback()
                                                    ? QString::number(Message.use_main_backpack_as_fallback())
                                                    : QStringLiteral("-"));
                         });
        QObject::connect(pHandler.get(), &Handler::sendQuickLootBlackWhitelist,
                         [this](const pb::GameclientMessageQuickLootBlackWhitelist& Message)
                         {
                             QStringList Ids;
                             for (const std::uint32_t Id : Message.object_type_ids())
                             {
                                 Ids << QString::number(Id);
                             }
                             std::sort(Ids.begin(), Ids.end());
                             m_Sent << QStringLiteral("list %1 [%2]").arg(Message.loot_list_type()).arg(Ids.join(','));
                         });
        m_Dialog.setGameSession(m_pSession);
    }

    ~ManageLootContainerDialogTest() override
    {
        m_Dialog.setGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    TLootContainerQMLInfo* row(int Category) const
    {
        for (QObject* pObject : m_Dialog.getLootContainers())
        {
            auto* pRow = qobject_cast<TLootContainerQMLInfo*>(pObject);
            if (pRow->getCategory() == Category)
            {
                return pRow;
            }
        }
        return nullptr;
    }

    void report(std::initializer_list<std::pair<int, int>> Containers, bool Fallback = true)
    {
        pb::GameserverMessageUpdateLootContainers Message;
        Message.set_use_main_backpack_as_fallback(Fallback);
        for (const auto& [Category, TypeId] : Containers)
        {
            pb::LootContainerInfo* pInfo = Message.add_loot_containers();
            pInfo->set_category(static_cast<pb::CATEGORY>(Category));
            pInfo->set_container_type_id(static_cast<std::uint32_t>(TypeId));
        }
        m_pHandler->handleUpdateLootContainersMessage(Message);
    }

    void route(std::shared_ptr<IGameAction> pAction)
    {
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
        TDialogTestWindow::settle();
    }

    bool dialogVisible() const { return m_Dialog.getDialogItem() && m_Dialog.getDialogItem()->isVisible(); }

    // The dialog shown in the window and laid out; null when it has no item.
    QQuickItem* shownDialog()
    {
        m_Dialog.showDialog();
        TDialogTestWindow::settle();
        return m_Dialog.getDialogItem();
    }

    std::shared_ptr<TQuickLootBlackWhitelistStorage> list() const
    {
        return m_pSession->getCharacterConfigurationManager()->getQuickLootBlackWhitelistStorage();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession;
    std::shared_ptr<norva::quickloot::TQuickLootProtocolMessageHandler> m_pHandler;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TManageLootContainerDialogController m_Dialog{m_Window.engine(), &m_Placeholder, m_Services.pClientOptions};
    QStringList m_Sent;
    std::vector<int32_t> m_Routed;
};

TEST_F(ManageLootContainerDialogTest, RowsFollowTheServersLootContainers)
{
    const QList<QObject*>& Rows = m_Dialog.getLootContainers();
    ASSERT_EQ(Rows.size(), 26);
    QStringList Unlocked;
    for (QObject* pObject : Rows)
    {
        auto* pRow = qobject_cast<TLootContainerQMLInfo*>(pObject);
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->getAppearanceTypeID(), 0);
        EXPECT_FALSE(pRow->isLootContainerSet());
        if (!pRow->isLockedByPremium())
        {
            Unlocked << QString::number(pRow->getCategory());
        }
    }
    EXPECT_EQ(Unlocked, (QStringList{"31", "27"}));
    EXPECT_EQ(qobject_cast<TLootContainerQMLInfo*>(Rows.first())->getCategory(), 31);
    EXPECT_TRUE(qobject_cast<TLootContainerQMLInfo*>(Rows.last())->isRetrieve());

    // Category 5 changes the decoration row alone, its id before its flag.
    QStringList Signals;
    for (QObject* pObject : Rows)
    {
        auto* pRow = qobject_cast<TLootContainerQMLInfo*>(pObject);
        QObject::connect(pRow, &TLootContainerQMLInfo::appearanceTypeIDChanged,
                         [&Signals, pRow] { Signals << QStringLiteral("id %1").arg(pRow->getCategory()); });
        QObject::connect(pRow, &TLootContainerQMLInfo::isLootContainerSetChanged,
                         [&Signals, pRow] { Signals << QStringLiteral("set %1").arg(pRow->getCategory()); });
    }
    QSignalSpy Fallback(&m_Dialog, &TManageLootContainerDialogController::useMainBackpackAsFallbackChanged);
    report({{5, Bag}}, false);
    EXPECT_EQ(Signals, (QStringList{"id 5", "set 5"}));
    EXPECT_EQ(row(5)->getAppearanceTypeID(), Bag);
    EXPECT_EQ(Fallback.count(), 1);
    EXPECT_FALSE(m_Dialog.getUseMainBackpackAsFallback());
    // The same report again changes no row.
    report({{5, Bag}}, false);
    EXPECT_EQ(Signals.size(), 2);

    // The decoration row (the eighth) draws its bag; a row without a container draws nothing.
    m_Dialog.showDialog();
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    QQuickItem* pBag = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("lootContainerObject_7"));
    QQuickItem* pNone = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("lootContainerObject_0"));
    ASSERT_NE(pBag, nullptr);
    ASSERT_NE(pNone, nullptr);
    EXPECT_EQ(pBag->property("typeid").toInt(), Bag);
    EXPECT_TRUE(pBag->isVisible());
    EXPECT_FALSE(pNone->isVisible());
}

// The fallback's text stays beside the buttons of its row, wrapped within its room, and the row
// stays within the dialog.
TEST_F(ManageLootContainerDialogTest, TheFallbackTextKeepsBesideTheButtonsOfItsRow)
{
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    QQuickItem* pDialog = shownDialog();
    ASSERT_NE(pDialog, nullptr);
    QQuickItem* pText = norva::test::findItem(pDialog, QStringLiteral("fallbackText"));
    QQuickItem* pPremium = norva::test::findItem(pDialog, QStringLiteral("getPremiumButton"));
    QQuickItem* pClose = norva::test::findItem(pDialog, QStringLiteral("closeButton"));
    ASSERT_TRUE(pText && pPremium && pClose);
    ASSERT_TRUE(pPremium->isVisible()) << "a character without premium is offered it";
    const auto rectOf = [pDialog](QQuickItem* pItem)
    { return pItem->mapRectToItem(pDialog, QRectF(0, 0, pItem->width(), pItem->height())); };
    const QRectF Text = rectOf(pText);
    EXPECT_LE(pText->property("paintedWidth").toReal(), pText->width() + 0.5) << "the text wraps within its room";
    EXPECT_LE(Text.right(), rectOf(pPremium).left());
    EXPECT_LE(rectOf(pPremium).right(), rectOf(pClose).left());
    EXPECT_EQ(pText->property("text").toString(),
              QStringLiteral("Use the main backpack when no loot container takes an object"));
}

// Every row names its category whole and says in words that it has no container; the list of
// the chosen kind says so while it is empty.
TEST_F(ManageLootContainerDialogTest, RowsAndTheEmptyListSayWhatTheyHold)
{
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    QQuickItem* pDialog = shownDialog();
    ASSERT_NE(pDialog, nullptr);
    QQuickItem* pRows = norva::test::findItem(pDialog, QStringLiteral("lootContainerList"));
    ASSERT_NE(pRows, nullptr);
    // The first rows and, scrolled to its end, the last ones.
    QSet<int> Seen;
    for (const bool AtEnd : {false, true})
    {
        if (AtEnd)
        {
            QMetaObject::invokeMethod(pRows, "positionViewAtEnd");
            TDialogTestWindow::settle();
        }
        for (int Index = 0; Index < m_Dialog.getLootContainers().size(); ++Index)
        {
            QQuickItem* pName = norva::test::findItem(pDialog, QStringLiteral("lootContainerCategory_%1").arg(Index));
            QQuickItem* pNone = norva::test::findItem(pDialog, QStringLiteral("lootContainerNone_%1").arg(Index));
            if (pName == nullptr || pNone == nullptr)
            {
                continue;
            }
            Seen.insert(Index);
            EXPECT_FALSE(norva::test::isTextCut(pName)) << pName->property("text").toString().toStdString();
            EXPECT_TRUE(pNone->isVisible()) << Index;
            EXPECT_EQ(pNone->property("text").toString(), QStringLiteral("None"));
        }
    }
    EXPECT_TRUE(Seen.contains(0) && Seen.contains(20) && Seen.contains(25)) << "the rows up to distance weapons";

    QQuickItem* pEmpty = norva::test::findItem(pDialog, QStringLiteral("lootListEmpty"));
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_TRUE(pEmpty->isVisible());
    EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("managelootcontainer_blacklist_empty"));
    m_Dialog.requestLootBlackWhitelistSwitch(1);
    TDialogTestWindow::settle();
    EXPECT_EQ(pEmpty->property("text").toString(), qtTrId("managelootcontainer_whitelist_empty"));
    list()->addObject(Sword);
    TDialogTestWindow::settle();
    EXPECT_FALSE(pEmpty->isVisible()) << "a list with an object shows it";
}

TEST_F(ManageLootContainerDialogTest, ContainerChoicesReachTheServer)
{
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::OpenManageLootContainer));
    ASSERT_TRUE(dialogVisible());

    // Select: the dialog steps aside while the player picks a bag in a container on screen.
    row(30)->onSelectClicked();
    EXPECT_FALSE(dialogVisible());
    EXPECT_TRUE(m_Dialog.isAwaitingContainerPick());
    EXPECT_EQ(m_Routed.back(), GameActionType::StartTargetSelection);
    route(picked(containerSlot(), Bag));
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::TargetSelectionFinished));
    EXPECT_TRUE(dialogVisible());
    EXPECT_FALSE(m_Dialog.isAwaitingContainerPick());

    row(31)->onClearClicked();
    row(27)->onOpenClicked();
    // The fallback switch asks the server; the same value as the storage's asks nothing.
    m_Dialog.setUseMainBackpackAsFallback(true);
    m_Dialog.setUseMainBackpackAsFallback(false);
    EXPECT_EQ(m_Sent,
              (QStringList{"container 0 category 30 type 500 fallback -", "container 1 category 31 type 0 fallback -",
                           "container 2 category 27 type 0 fallback -", "container 3 category 0 type 0 fallback 0"}));
    EXPECT_TRUE(m_pSession->getQuickLootStorage()->getUseMainBackpackAsFallback());
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(ManageLootContainerDialogTest, ACorpseOrAMapObjectIsNoLootContainer)
{
    route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::OpenManageLootContainer));
    const std::shared_ptr<IGameActionContext> Places[] = {
        containerSlot(), std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(
                             norva::worldmap::TWorldMapCoordinate{100, 102, 7})};
    const std::uint16_t Objects[] = {Corpse, Bag};
    for (int Case = 0; Case < 2; ++Case)
    {
        SCOPED_TRACE(Case);
        row(1)->onSelectClicked();
        route(picked(Places[Case], Objects[Case]));
        QQuickItem* pMessage = m_Dialog.getInvalidContainerDialog().getDialogItem();
        ASSERT_NE(pMessage, nullptr);
        EXPECT_EQ(pMessage->property("message").toString(), qtTrId("managelootcontainer_invalid_container_text"));
        // The end of the target selection leaves the message in front.
        route(std::make_shared<norva::input::TGameActionSimple>(GameActionType::TargetSelectionFinished));
        EXPECT_FALSE(dialogVisible());
        m_Dialog.getInvalidContainerDialog().onDialogButtonClicked(0);
        TDialogTestWindow::settle();
        EXPECT_TRUE(dialogVisible());
        EXPECT_FALSE(m_Dialog.isAwaitingContainerPick());
    }
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(ManageLootContainerDialogTest, ListEditsReachTheServerAndTheOtherListStays)
{
    // The list holds an id the appearances do not know: one row less.
    list()->addObject(Sword);
    list()->addObject(Shield);
    list()->addObject(7777);
    const auto* pItems =
        qobject_cast<norva::contracts::TAppearanceTypeListModelSortFilterProxy*>(m_Dialog.getListItems());
    ASSERT_NE(pItems, nullptr);
    EXPECT_EQ(pItems->rowCount(), 2);
    m_Dialog.setFilterString(QStringLiteral("SWO"));
    EXPECT_EQ(pItems->rowCount(), 1);
    m_Dialog.setFilterString(QString());
    m_Dialog.removeItemFromList(Shield);
    EXPECT_EQ(pItems->rowCount(), 1);
    m_Sent.clear();

    QSignalSpy ListChanged(&m_Dialog, &TManageLootContainerDialogController::lootBlackWhitelistChanged);
    m_Dialog.requestLootBlackWhitelistSwitch(1);
    m_Dialog.requestLootBlackWhitelistSwitch(1);
    EXPECT_EQ(m_Dialog.getBlackWhiteListType(), 1);
    EXPECT_EQ(ListChanged.count(), 1);
    EXPECT_EQ(pItems->rowCount(), 0);
    list()->addObject(Bag);

    // Clearing asks first; only "ok" empties the white list, and the black list stays.
    m_Dialog.requestClearItemBlackWhitelist();
    QQuickItem* pConfirm = m_Dialog.getConfirmClearDialog().getDialogItem();
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_EQ(pConfirm->property("message").toString(), qtTrId("managelootcontainer_confirm_clear_whitelist_text"));
    m_Dialog.getConfirmClearDialog().onDialogButtonClicked(1);
    EXPECT_EQ(list()->getWhitelist().size(), 1u);
    m_Dialog.requestClearItemBlackWhitelist();
    m_Dialog.getConfirmClearDialog().onDialogButtonClicked(0);
    EXPECT_TRUE(list()->getWhitelist().empty());
    EXPECT_EQ(list()->getBlacklist().size(), 2u);
    EXPECT_EQ(m_Sent, (QStringList{"list 1 []", "list 1 [500]", "list 1 []"}));
}

} // namespace
} // namespace managelootcontainertest
