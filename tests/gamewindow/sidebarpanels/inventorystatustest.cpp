// The inventory and status panel on a real test session and its real QML: soul points, capacity
// and blessings from the player data, the equipment slots from the inventory, the tactics kept in
// the character's options and sent as game actions, and clicks on slots through the mouse bindings.
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "sidebarpanelstestsupport.h"
#include "testgamesession.h"

#include "../../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/presentation/containerslotqmlinformation.h"
#include "container/render/containerrenderprovider.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "game/qmlblessingwithcharges.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/contextmenucontroller.h"
#include "gamewindow/draganddropcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionsetcombatmode.h"
#include "input/actions/gameactionsetpvpmode.h"
#include "input/actions/gameactionsettactics.h"
#include "input/actions/gameactiontacticsflag.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/mousebinding.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"

#include <QColor>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QTest>
#include <QTranslator>

namespace
{

using norva::container::TContainerSlotQmlInformation;
using norva::gamewindow::TPlayerInventoryAndStatusController;
using norva::input::IGameAction;
using norva::input::TGameActionSetTactics;
using norva::test::findItem;
using norva::test::publishedAction;
using norva::test::TDialogTestWindow;
namespace ActionType = norva::input::GameActionType;

constexpr uint16_t HelmetType = 3100;
constexpr uint16_t ArrowsType = 3200;
constexpr uint16_t InboxType = 3300;
constexpr uint16_t LootBagType = 3400;

// A mapper with one scheme: left click looks, right click opens the context menu.
std::shared_ptr<norva::input::TMouseInputToGameActionMapper> makeInventoryMapper()
{
    auto pMapper = std::make_shared<norva::input::TMouseInputToGameActionMapper>();
    norva::input::TMouseBinding left;
    left.inputContext = TPlayerInventoryAndStatusController::InputContextSlots;
    left.mouseButton = Qt::LeftButton;
    left.actionTypeIds = {ActionType::Look};
    norva::input::TMouseBinding right = left;
    right.mouseButton = Qt::RightButton;
    right.actionTypeIds = {ActionType::ContextMenu};
    pMapper->registerMappingScheme(0, {left, right});
    pMapper->setControlScheme(0);
    return pMapper;
}

std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> makeInventoryFactory()
{
    norva::test::pb::Appearances message;
    norva::test::addAppearance(message.mutable_object(), HelmetType);
    norva::test::addAppearance(message.mutable_object(), ArrowsType).mutable_flags()->set_cumulative(true);
    norva::test::addAppearance(message.mutable_object(), InboxType).mutable_flags()->set_container(true);
    norva::test::addAppearance(message.mutable_object(), LootBagType);
    norva::test::addAppearance(message.mutable_effect(), 13);
    return std::make_shared<norva::appearances::TAppearanceInstanceFactory>(
        norva::test::makeAppearancesManager(message));
}

// Gives the blessings tooltip a text of its own, so the names it takes can be seen.
class TTooltipTranslator : public QTranslator
{
public:
    QString translate(const char* Context, const char* SourceText, const char* Disambiguation, int N) const override
    {
        Q_UNUSED(Context);
        Q_UNUSED(Disambiguation);
        Q_UNUSED(N);
        return qstrcmp(SourceText, "inventory_blessing_tooltip") == 0 ? QStringLiteral("Blessed by:\n%1") : QString();
    }
    bool isEmpty() const override { return false; }
};

class InventoryStatusTest : public testing::Test
{
protected:
    InventoryStatusTest()
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::input::registerGameActionMetaType();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        // The player-state icons draw from the picture strips.
        ::shared::registerImageProviders(m_Window.engine());
        m_pItem = norva::test::createPanelItem(m_Window, QStringLiteral("qrc:/qml/inventory.qml"));
        m_Controller.setPanelItem(m_pItem);
        m_Controller.connectToGameSession(m_pSession);
    }
    ~InventoryStatusTest() override
    {
        m_Controller.connectToGameSession(nullptr);
        m_Controller.destroyPanelItem();
        TDialogTestWindow::settle();
    }

    std::shared_ptr<norva::game::TPlayerData> player() const { return m_pSession->getPlayerData(); }
    // The player data announces its changes together on a timer; the tests announce them at once.
    void announcePlayerData() const { emit player()->playerDataChanged(); }
    std::shared_ptr<norva::config::TSidebarOptions> sidebarOptions() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }
    std::shared_ptr<norva::container::TInventoryContainer> inventory() const
    {
        return m_pSession->getContainerStorage()->getInventoryContainer();
    }

    // First, so that it goes last: the objects the tests put into the inventory draw from its types.
    const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory = makeInventoryFactory();
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    TPlayerInventoryAndStatusController m_Controller{m_Services.pClientOptions, makeInventoryMapper()};
    QQuickItem* m_pItem = nullptr;
};

TEST_F(InventoryStatusTest, SoulAndCapacityFollowThePlayerData)
{
    struct TCase
    {
        uint8_t soul;
        uint32_t freeCapacity, baseCapacity, totalCapacity;
        int capacity;
        bool zero, boost;
    };
    // Capacity comes in hundredths and is shown rounded down.
    const TCase cases[] = {
        {100, 1999, 5000, 5000, 19, false, false},
        {100, 0, 5000, 5000, 0, true, false},
        {12, 450000, 400000, 500000, 4500, false, true},
        {0, 99, 500000, 500000, 0, false, false},
    };
    for (const TCase& step : cases)
    {
        SCOPED_TRACE(step.freeCapacity);
        player()->setSoulPoints(step.soul);
        player()->setBaseCapacity(step.baseCapacity);
        player()->setTotalCapacity(step.totalCapacity);
        player()->setFreeCapacity(step.freeCapacity);
        announcePlayerData();
        EXPECT_EQ(m_Controller.getSoulpoints(), step.soul);
        EXPECT_EQ(m_Controller.getCapacity(), step.capacity);
        EXPECT_EQ(m_Controller.hasZeroCapacity(), step.zero);
        EXPECT_EQ(m_Controller.hasCapacityBoost(), step.boost);
        // The capacity's colour says which: red for none left, green while boosted.
        TDialogTestWindow::settle();
        EXPECT_EQ(findItem(m_pItem, "capacityText")->property("color").value<QColor>(),
                  QColor(step.zero ? "#f05050" : step.boost ? "#60d060" : "#f0f0f0"));
    }

    // Unchanged values announce nothing; the QML shows the last ones.
    QSignalSpy capacity(&m_Controller, &TPlayerInventoryAndStatusController::capacityChanged);
    QSignalSpy soul(&m_Controller, &TPlayerInventoryAndStatusController::soulpointsChanged);
    emit player()->playerDataChanged();
    EXPECT_EQ(capacity.count(), 0);
    EXPECT_EQ(soul.count(), 0);
    TDialogTestWindow::settle();
    EXPECT_TRUE(findItem(m_pItem, "capacityText")->property("text").toString().endsWith(QStringLiteral(" 0")));
    EXPECT_TRUE(findItem(m_pItem, "soulText")->property("text").toString().endsWith(QStringLiteral(" 0")));
    // Lens help explains the capacity in its own words.
    QQuickItem* pLenshelp = findItem(m_pItem, "capacityLenshelp");
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId("inventory_capacity_lenshelp_caption"));
    EXPECT_EQ(pLenshelp->property("content").toString(), qtTrId("inventory_capacity_lenshelp"));
}

TEST_F(InventoryStatusTest, BlessingsGiveTheButtonColourAndTheTooltip)
{
    EXPECT_EQ(m_Controller.getBlessingButtonColor(), QStringLiteral("grey"));
    EXPECT_EQ(m_Controller.getBlessingsTooltip(), QStringLiteral("inventory_blessing_tooltip_empty"));
    EXPECT_FALSE(m_Controller.hasAdventurersBlessing());

    const std::pair<int, const char*> colours[] = {{2, "green"}, {1, "gold"}, {0, "grey"}, {7, "grey"}};
    for (const auto& colour : colours)
    {
        player()->setBlessingCompletion(colour.first);
        announcePlayerData();
        EXPECT_EQ(m_Controller.getBlessingButtonColor(), QLatin1String(colour.second)) << colour.first;
    }

    TTooltipTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QSignalSpy blessing(&m_Controller, &TPlayerInventoryAndStatusController::blessingChanged);
    player()->setBlessings({4, 1});
    announcePlayerData();
    EXPECT_EQ(blessing.count(), 1);
    EXPECT_TRUE(m_Controller.hasAdventurersBlessing());
    // The names in ascending bit order, one a line.
    EXPECT_EQ(m_Controller.getBlessingsTooltip(), QStringLiteral("Blessed by:\nblessing_adventurers_blessing\n") +
                                                      norva::game::TQmlBlessingWithCharges(4, 0, 0).getBlessingName());
    QCoreApplication::removeTranslator(&translator);
    player()->setBlessings({4});
    announcePlayerData();
    EXPECT_FALSE(m_Controller.hasAdventurersBlessing());
    EXPECT_EQ(blessing.count(), 2);
}

TEST_F(InventoryStatusTest, EquipmentSlotsShowTheInventory)
{
    const auto& pFactory = m_pFactory;
    const QList<QObject*>& slotModels = m_Controller.getSlotModels();
    ASSERT_EQ(slotModels.size(), 12);
    const QVariantList shown = m_pItem->property("inventoryContainerSlotsModel").toList();
    ASSERT_EQ(shown.size(), 12);
    for (int slotId = 0; slotId < 12; ++slotId)
    {
        EXPECT_EQ(shown.at(slotId).value<QObject*>(), slotModels.at(slotId));
    }
    const std::pair<int, const char*> backgrounds[] = {{0, ""},
                                                       {1, "/images/inventory-head.png"},
                                                       {5, "/images/inventory-right-hand.png"},
                                                       {11, "/images/inventory-store-inbox.png"}};
    for (const auto& background : backgrounds)
    {
        EXPECT_EQ(m_Controller.getSlotModel(background.first)->getSlotID(), uint(background.first));
        EXPECT_EQ(m_Controller.getSlotModel(background.first)->getBackgroundImage(), QLatin1String(background.second));
    }

    inventory()->setObject(1, pFactory->createObject(HelmetType, {}, {}));
    inventory()->setObject(10, pFactory->createCumulativeObject(ArrowsType, 37, {}));
    TContainerSlotQmlInformation* pHead = m_Controller.getSlotModel(1);
    TContainerSlotQmlInformation* pHip = m_Controller.getSlotModel(10);
    EXPECT_EQ(pHead->getObjectID(), HelmetType);
    EXPECT_EQ(pHead->getObjectCount(), 1u);
    EXPECT_EQ(pHip->getObjectID(), ArrowsType);
    EXPECT_EQ(pHip->getObjectCount(), 37u);
    EXPECT_EQ(pHip->getText(), QStringLiteral("37"));
    EXPECT_EQ(m_Controller.getSlotModel(2)->getObjectID(), 0u);
    // Every equipment slot takes drops and may be changed by the player.
    EXPECT_TRUE(m_Controller.getSlotModel(2)->getAcceptsDrop());
    EXPECT_TRUE(m_Controller.getSlotModel(2)->getIsUpdatable());
    TDialogTestWindow::settle();
    // A slot draws its object through the object renderer, never its type id as a number.
    QQuickItem* pHeadObject = findItem(m_pItem, "slotObject_1");
    ASSERT_NE(pHeadObject, nullptr);
    EXPECT_EQ(pHeadObject->property("typeid").toInt(), HelmetType);
    EXPECT_TRUE(pHeadObject->isVisible());
    EXPECT_EQ(pHeadObject->property("text"), QVariant());
    QQuickItem* pHipObject = findItem(m_pItem, "slotObject_10");
    EXPECT_EQ(pHipObject->property("typeid").toInt(), ArrowsType);
    EXPECT_EQ(pHipObject->property("cumulativeCount").toInt(), 37);
    EXPECT_FALSE(findItem(m_pItem, "slotObject_2")->isVisible());
    for (QQuickItem* pShown : findItem(m_pItem, "slot_1")->childItems())
    {
        EXPECT_NE(pShown->property("text").toString(), QString::number(HelmetType))
            << pShown->objectName().toStdString();
    }
    EXPECT_EQ(findItem(m_pItem, "slotText_10")->property("text").toString(), QStringLiteral("37"));

    // Taking the helmet off empties its slot; a new session starts from its own inventory.
    inventory()->setObject(1, nullptr);
    EXPECT_EQ(pHead->getObjectID(), 0u);
    const auto pOther = m_Services.makeSession();
    pOther->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Controller.connectToGameSession(pOther);
    EXPECT_EQ(pHip->getObjectID(), 0u);
    EXPECT_EQ(m_Controller.getSlotModels(), slotModels);
}

// A slot shows the tutorial's marker and the categories a loot container in it collects, as the
// session's render provider gives them, each announced on its own.
TEST_F(InventoryStatusTest, EquipmentSlotsShowTheTutorialMarkerAndTheLootContainerCategories)
{
    TContainerSlotQmlInformation* pBackpackSlot = m_Controller.getSlotModel(3);
    ASSERT_NE(pBackpackSlot, nullptr);
    QSignalSpy markerChanged(pBackpackSlot, &TContainerSlotQmlInformation::tutorialMarkerIDChanged);
    QSignalSpy tooltipChanged(pBackpackSlot, &TContainerSlotQmlInformation::lootContainerTooltipChanged);

    inventory()->setTutorialMarker(7, 3);
    EXPECT_EQ(pBackpackSlot->getTutorialMarkerID(), 7);
    EXPECT_EQ(markerChanged.count(), 1);
    EXPECT_EQ(m_Controller.getSlotModel(4)->getTutorialMarkerID(), 0);
    TDialogTestWindow::settle();
    EXPECT_TRUE(findItem(m_pItem, "slotTutorialMarker_3")->isVisible());
    EXPECT_FALSE(findItem(m_pItem, "slotTutorialMarker_4")->isVisible());
    // The tutorial overlay finds the marked slot, and it alone, by the marker's id.
    const auto Markers = norva::qmlcomponents::findAllTutorialMarkers(m_pItem);
    ASSERT_EQ(Markers.size(), 1u);
    EXPECT_EQ(Markers.front()->getMarkerID(), 7);

    inventory()->setObject(3, m_pFactory->createContainerObject(LootBagType, true, {2, 5}, false, 0, {}));
    const QString Expected =
        m_pSession->getContainerRenderProvider()->getInventorySlotRenderInfos().at(3).lootContainerTooltip;
    ASSERT_FALSE(Expected.isEmpty());
    EXPECT_EQ(pBackpackSlot->getLootContainerTooltip(), Expected);
    EXPECT_EQ(tooltipChanged.count(), 1);
    EXPECT_EQ(markerChanged.count(), 1) << "the marker did not change";
    EXPECT_EQ(m_Controller.getSlotModel(1)->getLootContainerTooltip(), QString());

    inventory()->clearTutorialMarkers();
    EXPECT_EQ(pBackpackSlot->getTutorialMarkerID(), 0);
    TDialogTestWindow::settle();
    EXPECT_FALSE(findItem(m_pItem, "slotTutorialMarker_3")->isVisible());
}

TEST_F(InventoryStatusTest, TacticsRequestsAreKeptAndSent)
{
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);
    auto lastTactics = [&published] {
        return published.isEmpty() ? nullptr : publishedAction<TGameActionSetTactics>(published, published.count() - 1);
    };

    m_Controller.onCombatModeOffensiveRequested();
    ASSERT_EQ(published.count(), 1);
    EXPECT_TRUE(m_Controller.isCombatOffensive());
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsOptions().combatMode, 1);
    EXPECT_EQ(lastTactics()->getType(), ActionType::SetTactics);
    EXPECT_EQ(lastTactics()->getCombatMode(), 1);

    // A request equal to the current mode announces the mode but sends nothing.
    QSignalSpy combat(&m_Controller, &TPlayerInventoryAndStatusController::combatModeChanged);
    m_Controller.onCombatModeOffensiveRequested();
    EXPECT_EQ(combat.count(), 1);
    EXPECT_EQ(published.count(), 1);

    const bool chase = m_Controller.isChaseEnabled();
    m_Controller.onToggleChaseMode();
    EXPECT_EQ(m_Controller.isChaseEnabled(), !chase);
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsOptions().chaseModeEnabled, !chase);
    EXPECT_EQ(lastTactics()->getChaseMode(), !chase ? 1 : 0);
    m_Controller.onChaseModeChangeRequested(!chase);
    EXPECT_EQ(published.count(), 2);

    QSignalSpy secure(&m_Controller, &TPlayerInventoryAndStatusController::secureModeEnabledChanged);
    m_Controller.onSecureModeEnabledRequested(m_Controller.isSecureModeEnabled());
    EXPECT_EQ(secure.count(), 1);
    EXPECT_EQ(published.count(), 2);
    m_Controller.onSecureModeEnabledRequested(false);
    EXPECT_EQ(lastTactics()->getSecureMode(), 0);

    m_Controller.onPvPModeRedFistRequested();
    EXPECT_TRUE(m_Controller.isPvpModeRedFist());
    EXPECT_EQ(lastTactics()->getPvpMode(), 3);
    m_Controller.onPvPModeRedFistRequested();
    EXPECT_EQ(published.count(), 4);
    EXPECT_EQ(lastTactics()->getCombatMode(), 1);
    EXPECT_EQ(lastTactics()->getChaseMode(), !chase ? 1 : 0);
}

TEST_F(InventoryStatusTest, TacticsGameActions)
{
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> action;
        bool sends;
    };
    m_Controller.onCombatModeBalancedRequested();
    m_Controller.onPvPModeDoveRequested();
    published.clear();
    const TCase cases[] = {
        {"defensive", std::make_shared<norva::input::TGameActionSetCombatMode>(3), true},
        {"defensive again", std::make_shared<norva::input::TGameActionSetCombatMode>(3), false},
        {"combat mode out of range", std::make_shared<norva::input::TGameActionSetCombatMode>(7), false},
        {"yellow hand", std::make_shared<norva::input::TGameActionSetPvPMode>(2), true},
        {"pvp mode out of range", std::make_shared<norva::input::TGameActionSetPvPMode>(4), false},
        {"toggle chase", std::make_shared<norva::input::TGameActionSimple>(ActionType::ToggleChaseOpponents), true},
        {"toggle secure", std::make_shared<norva::input::TGameActionSimple>(ActionType::ToggleSecureMode), true},
        {"toggle secure again", std::make_shared<norva::input::TGameActionSimple>(ActionType::ToggleSecureMode), true},
        {"other type", std::make_shared<norva::input::TGameActionSimple>(ActionType::ShowQuestlog), false},
    };
    int sent = 0;
    for (const TCase& step : cases)
    {
        SCOPED_TRACE(step.name);
        m_Controller.handleGameAction(step.action);
        sent += step.sends ? 1 : 0;
        EXPECT_EQ(published.count(), sent);
    }
    EXPECT_TRUE(m_Controller.isCombatDefensive());
    EXPECT_TRUE(m_Controller.isPvpModeYellowHand());

    // Without a session game actions are ignored.
    m_Controller.connectToGameSession(nullptr);
    m_Controller.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::ToggleSecureMode));
    EXPECT_EQ(published.count(), sent);
}

// Types 116 and 119 set chase and secure mode to the carried flag: the tactics go out only when
// the value changes, and a plain action of either type without a flag changes nothing.
TEST_F(InventoryStatusTest, FlagActionsSetChaseAndSecureMode)
{
    using norva::input::TGameActionTacticsFlag;
    m_Controller.onChaseModeChangeRequested(false);
    m_Controller.onSecureModeEnabledRequested(false);
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);
    struct TStep
    {
        const char* name;
        std::shared_ptr<IGameAction> action;
        bool chase;
        bool secure;
        bool sends;
    };
    const TStep steps[] = {
        {"chase on", std::make_shared<TGameActionTacticsFlag>(ActionType::SetChaseMode, true), true, false, true},
        {"chase on again", std::make_shared<TGameActionTacticsFlag>(ActionType::SetChaseMode, true), true, false,
         false},
        {"secure on", std::make_shared<TGameActionTacticsFlag>(ActionType::SetSecureMode, true), true, true, true},
        {"secure on again", std::make_shared<TGameActionTacticsFlag>(ActionType::SetSecureMode, true), true, true,
         false},
        {"chase without a flag", std::make_shared<norva::input::TGameActionSimple>(ActionType::SetChaseMode), true,
         true, false},
        {"secure without a flag", std::make_shared<norva::input::TGameActionSimple>(ActionType::SetSecureMode), true,
         true, false},
        {"chase off", std::make_shared<TGameActionTacticsFlag>(ActionType::SetChaseMode, false), false, true, true},
        {"secure off", std::make_shared<TGameActionTacticsFlag>(ActionType::SetSecureMode, false), false, false, true},
    };
    int sent = 0;
    for (const TStep& step : steps)
    {
        SCOPED_TRACE(step.name);
        m_Controller.handleGameAction(step.action);
        sent += step.sends ? 1 : 0;
        ASSERT_EQ(published.count(), sent);
        EXPECT_EQ(m_Controller.isChaseEnabled(), step.chase);
        EXPECT_EQ(m_Controller.isSecureModeEnabled(), step.secure);
        if (step.sends)
        {
            const auto pTactics = publishedAction<TGameActionSetTactics>(published, sent - 1);
            ASSERT_NE(pTactics, nullptr);
            EXPECT_EQ(pTactics->getChaseMode(), step.chase ? 1 : 0);
            EXPECT_EQ(pTactics->getSecureMode(), step.secure ? 1 : 0);
        }
    }
}

TEST_F(InventoryStatusTest, WalkingStopsTheChaseOnlyWithATargetAndWithoutAutoChase)
{
    const auto walking = std::make_shared<norva::input::TGameActionSimple>(ActionType::PlayerWalkingStarted);
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);
    m_Controller.onChaseModeChangeRequested(true);
    published.clear();
    m_Services.pClientOptions->setBoolOption(norva::config::EClientOption::autoChaseEnabled, false);

    m_Controller.handleGameAction(walking);
    EXPECT_TRUE(m_Controller.isChaseEnabled());

    const auto pCreatures = m_pSession->getCreatureStorage();
    pCreatures->createCreature(0x40000001);
    pCreatures->setAttackTarget(0x40000001);
    ASSERT_EQ(pCreatures->getAttackTargetId(), 0x40000001u);
    m_Services.pClientOptions->setBoolOption(norva::config::EClientOption::autoChaseEnabled, true);
    m_Controller.handleGameAction(walking);
    EXPECT_TRUE(m_Controller.isChaseEnabled());
    EXPECT_EQ(published.count(), 0);

    m_Services.pClientOptions->setBoolOption(norva::config::EClientOption::autoChaseEnabled, false);
    m_Controller.handleGameAction(walking);
    EXPECT_FALSE(m_Controller.isChaseEnabled());
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(publishedAction<TGameActionSetTactics>(published, 0)->getChaseMode(), 0);
    m_Controller.handleGameAction(walking);
    EXPECT_EQ(published.count(), 1);
}

TEST_F(InventoryStatusTest, TheMinimisedInventoryIsKeptInTheOptions)
{
    QSignalSpy minimized(&m_Controller, &TPlayerInventoryAndStatusController::inventoryMinimizedChanged);
    const bool initial = m_Controller.isInventoryMinimized();
    m_Controller.setProperty("inventoryMinimized", !initial);
    EXPECT_EQ(m_Controller.isInventoryMinimized(), !initial);
    EXPECT_EQ(sidebarOptions()->getSidebarPanelsOptions().minimizeInventory, !initial);
    EXPECT_GE(minimized.count(), 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(findItem(m_pItem, "slotGrid")->isVisible(), initial);

    // Without options the flag reads false and cannot be set.
    m_Controller.connectToGameSession(nullptr);
    EXPECT_FALSE(m_Controller.isInventoryMinimized());
    minimized.clear();
    m_Controller.setInventoryMinimized(true);
    EXPECT_FALSE(m_Controller.isInventoryMinimized());
    EXPECT_EQ(minimized.count(), 0);
}

TEST_F(InventoryStatusTest, SlotClicksAndButtonsPublishTheirActions)
{
    const auto& pFactory = m_pFactory;
    inventory()->setObject(1, pFactory->createObject(HelmetType, {}, {}));
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);

    // The QML slot's click: the left button's bound look, for the head slot.
    QMetaObject::invokeMethod(m_pItem, "slotClicked", Q_ARG(int, 1), Q_ARG(int, Qt::LeftButton),
                              Q_ARG(int, Qt::NoModifier));
    ASSERT_EQ(published.count(), 1);
    const auto pLook = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    EXPECT_EQ(pLook->getType(), ActionType::Look);

    // A bound context menu is not published but shows the slot's actions, look first and without
    // the smart click; a click on an empty slot does nothing.
    QQuickItem GameWindowItem;
    GameWindowItem.setParentItem(m_Window.contentItem());
    const auto pMenu =
        std::make_shared<norva::gamewindow::TContextMenuController>(m_Window.engine(), &GameWindowItem, nullptr);
    norva::gamewindow::TContextMenuController::setSharedInstance(pMenu);
    QMetaObject::invokeMethod(m_pItem, "slotClicked", Q_ARG(int, 1), Q_ARG(int, Qt::RightButton),
                              Q_ARG(int, Qt::NoModifier));
    QStringList Entries;
    for (QObject* pEntry : pMenu->getEntries())
    {
        Entries.append(static_cast<norva::contracts::TContextMenuEntryItem*>(pEntry)->getText());
    }
    norva::gamewindow::TContextMenuController::setSharedInstance(nullptr);
    ASSERT_FALSE(Entries.isEmpty());
    EXPECT_EQ(Entries.front(), qtTrId("context_look"));
    QMetaObject::invokeMethod(m_pItem, "slotClicked", Q_ARG(int, 2), Q_ARG(int, Qt::LeftButton),
                              Q_ARG(int, Qt::NoModifier));
    EXPECT_EQ(published.count(), 1);

    QMetaObject::invokeMethod(m_pItem, "stopClicked");
    ASSERT_EQ(published.count(), 2);
    EXPECT_EQ(published.at(1).at(0).value<std::shared_ptr<IGameAction>>()->getType(), ActionType::StopPlayer);

    // The store inbox button opens the inbox only when something lies in its slot.
    m_Controller.onStoreInboxButtonClicked();
    EXPECT_EQ(published.count(), 2);

    // In targeting mode a release over a slot with an object (handed to the slot's target item)
    // chooses it; an empty one chooses none.
    TDialogTestWindow::settle();
    const auto releaseOver = [this](const char* Name)
    {
        auto* pItem = qobject_cast<norva::qmlcomponents::TTargetSelectionQuickItem*>(findItem(m_pItem, Name));
        ASSERT_NE(pItem, nullptr) << Name;
        pItem->selectTargetAtScenePosition(pItem->mapToScene(QPointF(1, 1)));
    };
    releaseOver("slotTargetSelection_2");
    EXPECT_EQ(published.count(), 2);
    releaseOver("slotTargetSelection_1");
    ASSERT_EQ(published.count(), 3);
    const auto pTarget = publishedAction<norva::input::TGameActionTargetSelected>(published, 2);
    ASSERT_NE(pTarget, nullptr);
    const auto pWhere =
        std::dynamic_pointer_cast<norva::input::TLocationInventoryGameActionContext>(pTarget->getLocation());
    ASSERT_NE(pWhere, nullptr);
    EXPECT_EQ(pWhere->getInventorySlot(), 1);
}

// A left click on the panel's item of that name, as the window delivers it.
void clickPanelButton(TDialogTestWindow& Window, QQuickItem* pPanel, const QString& Name)
{
    QQuickItem* pButton = findItem(pPanel, Name);
    ASSERT_NE(pButton, nullptr) << Name.toStdString();
    ASSERT_TRUE(pButton->isVisible()) << Name.toStdString();
    const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
    QTest::mouseClick(Window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    TDialogTestWindow::settle();
}

TEST_F(InventoryStatusTest, ThePvPButtonsChooseTheModeOnceTheServerAllowsIt)
{
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);
    clickPanelButton(m_Window, m_pItem, QStringLiteral("pvp_redFist"));
    EXPECT_EQ(published.count(), 0) << "the buttons stay off until the player data allows them";
    EXPECT_TRUE(m_Controller.isPvpModeDove());

    player()->setExportModeButtonEnabled(true);
    announcePlayerData();
    TDialogTestWindow::settle();
    struct TCase
    {
        const char* button;
        int mode;
        bool (TPlayerInventoryAndStatusController::*isChosen)() const;
    };
    const TCase Cases[] = {
        {"pvp_redFist", 3, &TPlayerInventoryAndStatusController::isPvpModeRedFist},
        {"pvp_whiteHand", 1, &TPlayerInventoryAndStatusController::isPvpModeWhiteHand},
        {"pvp_yellowHand", 2, &TPlayerInventoryAndStatusController::isPvpModeYellowHand},
        {"pvp_dove", 0, &TPlayerInventoryAndStatusController::isPvpModeDove},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.button);
        published.clear();
        clickPanelButton(m_Window, m_pItem, QString::fromLatin1(Case.button));
        EXPECT_TRUE((m_Controller.*Case.isChosen)());
        ASSERT_EQ(published.count(), 1);
        const auto pTactics = publishedAction<TGameActionSetTactics>(published, 0);
        ASSERT_NE(pTactics, nullptr);
        EXPECT_EQ(pTactics->getPvpMode(), Case.mode);
        // Only the chosen mode's button shows pressed.
        for (const TCase& Other : Cases)
        {
            EXPECT_EQ(findItem(m_pItem, QString::fromLatin1(Other.button))->property("buttonShouldBeChecked").toBool(),
                      Other.mode == Case.mode)
                << Other.button;
        }
    }
}

TEST_F(InventoryStatusTest, TheStoreInboxButtonOpensTheInboxInItsSlot)
{
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);
    clickPanelButton(m_Window, m_pItem, QStringLiteral("storeInboxButton"));
    EXPECT_EQ(published.count(), 0) << "an empty inbox slot has nothing to open";

    inventory()->setObject(11, m_pFactory->createObject(InboxType, {}, {}));
    clickPanelButton(m_Window, m_pItem, QStringLiteral("storeInboxButton"));
    ASSERT_EQ(published.count(), 1);
    const auto pOpen = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    EXPECT_EQ(pOpen->getType(), ActionType::OpenInNewWindow);
}

} // namespace

namespace
{

// The process-wide cursor for one test, given back afterwards.
class TSharedCursor
{
public:
    TSharedCursor(QQmlEngine* pEngine, std::shared_ptr<norva::config::TClientOptions> pOptions)
        : m_pCursor(std::make_shared<norva::gamewindow::TMouseCursorController>(pEngine, std::move(pOptions)))
    {
        norva::gamewindow::TMouseCursorController::setSharedInstance(m_pCursor);
    }
    ~TSharedCursor() { norva::gamewindow::TMouseCursorController::setSharedInstance(nullptr); }
    norva::gamewindow::TMouseCursorController& operator*() const { return *m_pCursor; }

private:
    std::shared_ptr<norva::gamewindow::TMouseCursorController> m_pCursor;
};

TEST_F(InventoryStatusTest, TheCursorOverASlotShowsWhatALeftClickWouldDo)
{
    using norva::gamewindow::TMouseCursorController;
    TSharedCursor cursor(m_Window.engine(), m_Services.pClientOptions);
    inventory()->setObject(1, m_pFactory->createObject(HelmetType, {}, {}));

    QMetaObject::invokeMethod(m_pItem, "slotEntered", Q_ARG(int, 1));
    EXPECT_EQ(m_Controller.getHoveredSlot(), 1);
    EXPECT_EQ((*cursor).getTopRegion(), TMouseCursorController::RegionContainer);
    (*cursor).updateCursor();
    EXPECT_EQ((*cursor).getChosenCursorType(), TMouseCursorController::CursorLook);

    // The helmet taken off: nothing to do there any more.
    inventory()->setObject(1, nullptr);
    (*cursor).updateCursor();
    EXPECT_EQ((*cursor).getChosenCursorType(), TMouseCursorController::CursorDefault);

    // Leaving another slot keeps the hovered one but leaves the region.
    QMetaObject::invokeMethod(m_pItem, "slotExited", Q_ARG(int, 4));
    EXPECT_EQ(m_Controller.getHoveredSlot(), 1);
    EXPECT_EQ((*cursor).getTopRegion(), 0);
    QMetaObject::invokeMethod(m_pItem, "slotExited", Q_ARG(int, 1));
    EXPECT_EQ(m_Controller.getHoveredSlot(), -1);
}

} // namespace

namespace
{

TEST_F(InventoryStatusTest, ADragFromOneSlotDroppedOnAnotherMovesTheObjectThere)
{
    norva::gamewindow::TDragAndDropController dragAndDrop(m_Window.contentItem(), nullptr, nullptr);
    m_Window.engine()->rootContext()->setContextProperty(
        QString::fromLatin1(norva::gamewindow::TDragAndDropController::ContextPropertyName), &dragAndDrop);
    inventory()->setObject(5, m_pFactory->createObject(HelmetType, {}, {}));
    QSignalSpy published(&m_Controller, &TPlayerInventoryAndStatusController::publishGameAction);

    // An empty slot has nothing to drag.
    QObject* pEmptySlot = findItem(m_pItem, "slot_6");
    QMetaObject::invokeMethod(m_pItem, "slotStartDrag", Q_ARG(int, 6), Q_ARG(QObject*, pEmptySlot));
    EXPECT_FALSE(dragAndDrop.isDragging());

    QObject* pSlot = findItem(m_pItem, "slot_5");
    ASSERT_NE(pSlot, nullptr);
    QMetaObject::invokeMethod(m_pItem, "slotStartDrag", Q_ARG(int, 5), Q_ARG(QObject*, pSlot));
    ASSERT_TRUE(dragAndDrop.isDragging());
    QMetaObject::invokeMethod(m_pItem, "slotDragDropped", Q_ARG(int, 6));
    ASSERT_EQ(published.count(), 1);
    const auto pMove = publishedAction<norva::input::TGameActionMoveObject>(published, 0);
    ASSERT_NE(pMove, nullptr);
    const auto pFrom = std::dynamic_pointer_cast<norva::input::TLocationInventoryGameActionContext>(pMove->getSource());
    const auto pTo =
        std::dynamic_pointer_cast<norva::input::TLocationInventoryGameActionContext>(pMove->getDestination());
    ASSERT_NE(pFrom, nullptr);
    ASSERT_NE(pTo, nullptr);
    EXPECT_EQ(pFrom->getInventorySlot(), 5);
    EXPECT_EQ(pTo->getInventorySlot(), 6);

    // With the pointer: pressing on the slot and moving starts the drag, releasing over another
    // slot drops there.
    published.clear();
    inventory()->setObject(5, m_pFactory->createObject(HelmetType, {}, {}));
    TDialogTestWindow::settle();
    auto* pFromItem = qobject_cast<QQuickItem*>(pSlot);
    auto* pToItem = findItem(m_pItem, "slot_9");
    ASSERT_NE(pToItem, nullptr);
    const QPoint from = pFromItem->mapToScene(QPointF(20, 20)).toPoint();
    const QPoint to = pToItem->mapToScene(QPointF(20, 20)).toPoint();
    auto send = [this](QEvent::Type Type, const QPoint& At, Qt::MouseButton Button, Qt::MouseButtons Buttons)
    {
        QMouseEvent event(Type, At, At, m_Window.window()->mapToGlobal(At), Button, Buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Window.window(), &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(dragAndDrop.isDragging());
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    TDialogTestWindow::settle();
    ASSERT_EQ(published.count(), 1);
    const auto pPointerMove = publishedAction<norva::input::TGameActionMoveObject>(published, 0);
    ASSERT_NE(pPointerMove, nullptr);
    const auto pPointerTo =
        std::dynamic_pointer_cast<norva::input::TLocationInventoryGameActionContext>(pPointerMove->getDestination());
    ASSERT_NE(pPointerTo, nullptr);
    EXPECT_EQ(pPointerTo->getInventorySlot(), 9);

    // A second drop without a drag publishes nothing.
    QMetaObject::invokeMethod(m_pItem, "slotDragDropped", Q_ARG(int, 7));
    EXPECT_EQ(published.count(), 1);
    EXPECT_FALSE(dragAndDrop.isDragging());
    m_Window.engine()->rootContext()->setContextProperty(
        QString::fromLatin1(norva::gamewindow::TDragAndDropController::ContextPropertyName), nullptr);
}

} // namespace
