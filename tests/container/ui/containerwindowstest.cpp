// The container windows on a real test game session: a window per open container, its coalesced
// property notifications, the saved size of its container id, its removal, and the display queue
// that places windows into the sidebars only once the login has settled.
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "dialogtestwindow.h"
#include "gamewindow/sidebartestsupport.h"
#include "testgamesession.h"

#include "../../appearances/appearancestestsupport.h"
#include "appearances/appearanceinstancefactory.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/ui/containercontroller.h"
#include "container/ui/containerstoragecontroller.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::container::TContainer;
using norva::container::TContainerController;
using norva::container::TContainerStorageController;
using norva::test::TDialogTestWindow;

constexpr quint32 CharacterId = 4712;

class ContainerWindowsTest : public testing::Test
{
protected:
    ContainerWindowsTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_Stage.placeIn(m_Window.contentItem());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(CharacterId);
        m_Controller.setGameSession(m_pSession);
        TDialogTestWindow::settle();
    }

    ~ContainerWindowsTest() override
    {
        m_Controller.setGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    // A paginated container of 4 slots per page showing the page at First of Total objects.
    void open(norva::container::TContainerID Id, std::uint32_t Total, std::uint32_t First)
    {
        TContainer::TDescription Description;
        Description.containerId = Id;
        Description.name = QStringLiteral("small bag");
        Description.containerObject = m_Services.pInstanceFactory->createObject(105, {}, {});
        Description.numberOfSlots = 4;
        Description.isPaginated = true;
        Description.isUpdatable = true;
        Description.hasParentContainer = true;
        Description.totalNumberOfObjects = Total;
        Description.indexOfFirstObject = First;
        for (std::uint32_t Index = First; Index < std::min(Total, First + 4); ++Index)
        {
            Description.objects.push_back(m_Services.pInstanceFactory->createObject(107, {}, {}));
        }
        m_pSession->getContainerStorage()->addContainer(std::make_shared<TContainer>(Description));
    }

    std::shared_ptr<norva::config::TSidebarOptions> options() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    norva::test::TSidebarTestStage m_Stage;
    std::shared_ptr<norva::gamewindow::TSidebarManager> m_pSidebars =
        std::make_shared<norva::gamewindow::TSidebarManager>(m_Window.engine(), &m_Stage.rightPlaceholder,
                                                             &m_Stage.rightManagerItem, &m_Stage.leftPlaceholder,
                                                             &m_Stage.leftManagerItem);
    TContainerStorageController m_Controller{m_pSidebars, nullptr, m_Services.pClientOptions, &m_Stage.gameWindowItem,
                                             m_Window.engine()};
};

TEST_F(ContainerWindowsTest, AWindowMirrorsItsPageAndAnnouncesAllChangesOfATurnOnce)
{
    open(2, 10, 4);
    const auto pWindow = m_Controller.getContainerController(2);
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(pWindow->getWidgetItem());
    EXPECT_EQ(pWindow->getCaption(), QStringLiteral("Small Bag"));
    // Lens help explains the widget in its own words.
    QQuickItem* pLenshelp = norva::test::findItem(pWindow->getWidgetItem(), QStringLiteral("containerLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId("container_lenshelp_caption"));
    EXPECT_EQ(pLenshelp->property("content").toString(), qtTrId("container_lenshelp"));
    QQuickItem* pSearchText = norva::test::findItem(pWindow->getWidgetItem(), QStringLiteral("searchButtonText"));
    ASSERT_NE(pSearchText, nullptr);
    EXPECT_EQ(pSearchText->property("tooltipText").toString(), qtTrId("container_depot_search_tooltip"));

    EXPECT_EQ(pWindow->getNumberOfPages(), 3u);
    EXPECT_EQ(pWindow->getCurrentPage(), 2u);
    EXPECT_EQ(pWindow->getNumberOfFilledContainerSlots(), 4u);
    EXPECT_TRUE(pWindow->isLevelUpButtonVisible());
    // A slot draws its object through the object renderer, never its type id as a number.
    norva::test::pb::Appearances Message;
    norva::test::addAppearance(Message.mutable_object(), 3100);
    norva::test::addAppearance(Message.mutable_effect(), 13);
    const auto pFactory =
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(norva::test::makeAppearancesManager(Message));
    m_pSession->getContainerStorage()->changeObjectInContainer(2, 4, pFactory->createObject(3100, {}, {}));
    TDialogTestWindow::settle();
    QQuickItem* pSlot = norva::test::findItem(pWindow->getWidgetItem(), QStringLiteral("containerSlot_0"));
    ASSERT_NE(pSlot, nullptr);
    QQuickItem* pObject = norva::test::findItem(pSlot, QStringLiteral("containerSlotObject_0"));
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->property("typeid").toInt(), 3100);
    EXPECT_TRUE(pObject->property("visible").toBool());
    for (QQuickItem* pShown : pSlot->childItems())
    {
        EXPECT_NE(pShown->property("text").toString(), QStringLiteral("3100")) << pShown->objectName().toStdString();
    }

    // A new page changes many fields and the icon instance: one property notification follows
    // in the next turn, the icon's at once.
    QSignalSpy Properties(pWindow.get(), &TContainerController::containerPropertyChanged);
    QSignalSpy Icon(pWindow.get(), &TContainerController::containerIconChanged);
    open(2, 11, 8);
    EXPECT_EQ(Icon.count(), 1);
    EXPECT_EQ(Properties.count(), 0);
    TDialogTestWindow::settle();
    EXPECT_EQ(Properties.count(), 1);
    EXPECT_EQ(pWindow->getCurrentPage(), 3u);
    EXPECT_EQ(pWindow->getNumberOfFilledContainerSlots(), 3u);
    EXPECT_EQ(m_Controller.getContainerController(2), pWindow);

    // Another object in a slot changes none of the page's fields.
    m_pSession->getContainerStorage()->changeObjectInContainer(2, 8,
                                                               m_Services.pInstanceFactory->createObject(107, {}, {}));
    TDialogTestWindow::settle();
    EXPECT_EQ(Properties.count(), 1);
}

// The tutorial marks a slot of the shown page: that slot's frame lights up, as the inventory's do.
TEST_F(ContainerWindowsTest, ATutorialMarkerFramesItsSlotOfTheShownPage)
{
    open(2, 10, 4);
    const auto pWindow = m_Controller.getContainerController(2);
    ASSERT_TRUE(pWindow);
    auto markedSlots = [&pWindow]() {
        std::vector<int> Marked;
        for (int Slot = 0; Slot < 4; ++Slot)
        {
            const QQuickItem* pMarker = norva::test::findItem(
                pWindow->getWidgetItem(), QStringLiteral("containerSlotTutorialMarker_%1").arg(Slot));
            EXPECT_NE(pMarker, nullptr) << Slot;
            if (pMarker && pMarker->isVisible())
            {
                Marked.push_back(Slot);
            }
        }
        return Marked;
    };
    TDialogTestWindow::settle();
    EXPECT_EQ(markedSlots(), std::vector<int>());
    // Object 6 is the third slot of the page that starts at object 4; object 1 lies on another page.
    m_pSession->getContainerStorage()->setContainerSlotTutorialMarker(7, 2, 6);
    m_pSession->getContainerStorage()->setContainerSlotTutorialMarker(8, 2, 1);
    TDialogTestWindow::settle();
    EXPECT_EQ(markedSlots(), std::vector<int>{2});
    // The tutorial overlay finds the marked slot, and it alone, by the marker's id.
    const auto Markers = norva::qmlcomponents::findAllTutorialMarkers(pWindow->getWidgetItem());
    ASSERT_EQ(Markers.size(), 1u);
    EXPECT_EQ(Markers.front()->getMarkerID(), 7);
    m_pSession->getContainerStorage()->removeAllTutorialMarkers();
    TDialogTestWindow::settle();
    EXPECT_EQ(markedSlots(), std::vector<int>());
}

// While the player chooses a target, the target selection hands a release to the target item under
// the pointer (the map window's, or here a container slot's), which picks the slot's object.
TEST_F(ContainerWindowsTest, AReleaseOverASlotPicksItsObjectAsTheTarget)
{
    m_Controller.onLoginRampUpFinished();
    open(2, 10, 4);
    TDialogTestWindow::settle();
    const auto pWindow = m_Controller.getContainerController(2);
    ASSERT_TRUE(pWindow);
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(&m_Controller, &TContainerStorageController::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(pAction); });
    QQuickItem* pSlotTarget = norva::test::findItem(pWindow->getWidgetItem(), QStringLiteral("slotTargetSelection_1"));
    ASSERT_NE(pSlotTarget, nullptr);
    auto* pTarget = qobject_cast<norva::qmlcomponents::TTargetSelectionQuickItem*>(pSlotTarget);
    ASSERT_NE(pTarget, nullptr);
    pTarget->selectTargetAtScenePosition(pTarget->mapToScene(QPointF(pTarget->width() / 2, pTarget->height() / 2)));
    ASSERT_EQ(Published.size(), 1u);
    ASSERT_EQ(Published.front()->getType(), norva::input::GameActionType::TargetSelected);
    const auto pSelected = std::dynamic_pointer_cast<norva::input::TGameActionTargetSelected>(Published.front());
    ASSERT_NE(pSelected, nullptr);
    const auto pWhere =
        std::dynamic_pointer_cast<norva::input::TLocationContainerWithSlotGameActionContext>(pSelected->getLocation());
    ASSERT_NE(pWhere, nullptr);
    EXPECT_EQ(pWhere->getContainerID(), 2);
    EXPECT_EQ(pWhere->getSlot(), 1);
}

TEST_F(ContainerWindowsTest, WindowsWaitForTheLoginAndAreRemovedWithTheirSavedSize)
{
    open(1, 3, 0);
    TDialogTestWindow::settle();
    ASSERT_TRUE(m_Controller.getContainerController(1));
    // During the login ramp-up the window exists in no sidebar.
    EXPECT_EQ(m_Controller.getContainerController(1)->getParentSidebarId(), norva::contracts::NoSidebarId);

    // Once the login is over, the window that waited takes its place, and new windows follow.
    m_Controller.onLoginRampUpFinished();
    TDialogTestWindow::settle();
    EXPECT_NE(m_Controller.getContainerController(1)->getParentSidebarId(), norva::contracts::NoSidebarId);
    open(4, 3, 0);
    TDialogTestWindow::settle();
    EXPECT_NE(m_Controller.getContainerController(4)->getParentSidebarId(), norva::contracts::NoSidebarId);

    // The size saved for container 4 goes with the window when the server closes it.
    m_Controller.getContainerController(4)->saveWidgetOptions();
    ASSERT_EQ(options()->getOptionsForAllContainers().count(4), 1u);
    QSignalSpy Removed(&m_Controller, &TContainerStorageController::containerRemovedFromStorage);
    m_pSession->getContainerStorage()->removeContainer(4);
    EXPECT_EQ(Removed.count(), 1);
    EXPECT_FALSE(m_Controller.getContainerController(4));
    EXPECT_EQ(options()->getOptionsForAllContainers().count(4), 0u);
    m_pSession->getContainerStorage()->removeContainer(9);
    EXPECT_EQ(Removed.count(), 1);
}

} // namespace
