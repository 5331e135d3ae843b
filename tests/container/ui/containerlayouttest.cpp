// The container windows in the character's sidebar layout, with the real widgets manager and
// container storage controller on a real test game session: the layout lists the windows column by
// column in their order, a container the server closes leaves the stored layout at once, and a
// restore puts the stored windows back into their columns and the others where there is room.
#include "dialogtestwindow.h"
#include "gamewindow/sidebartestsupport.h"
#include "testgamesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "container/ui/containercontroller.h"
#include "container/ui/containerstoragecontroller.h"
#include "input/actions/gameactionopencontainerinspecificsidebar.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "shared/imageproviders.h"
#include "support/clientprocess.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace
{

using norva::container::TContainerID;
using norva::contracts::TSidebarID;
using norva::test::TDialogTestWindow;

constexpr quint32 ContainerLayoutCharacterId = 4713;
constexpr qint32 ContainerType = norva::contracts::CONTAINER_WIDGET;

using TContainerColumns = std::vector<norva::config::TSidebarWidgetsManagerOptions::TSidebarWidgets>;

class ContainerLayoutTest : public testing::Test
{
protected:
    ContainerLayoutTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_Stage.placeIn(m_Window.contentItem());
        // Room for every window of a test in the first column.
        m_Stage.rightPlaceholder.setHeight(2000);
        m_Stage.leftPlaceholder.setHeight(2000);
        m_Widgets.setContainerWindows(&m_Containers);
        // The client's router hands each published action to every handler.
        QObject::connect(&m_Widgets, &norva::gamewindow::TSidebarWidgetsManager::publishGameAction, &m_Widgets,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         {
                             m_Widgets.handleGameAction(pAction);
                             m_Containers.handleGameAction(pAction);
                         });
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Widgets.connectToGameSession(m_pSession);
        m_Containers.setGameSession(m_pSession);
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(ContainerLayoutCharacterId);
        m_Containers.onLoginRampUpFinished();
        TDialogTestWindow::settle();
    }

    ~ContainerLayoutTest() override
    {
        m_Widgets.connectToGameSession(nullptr);
        m_Containers.setGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    // The server opens a bag; the window goes to the first column with room on a later turn.
    void open(TContainerID Id)
    {
        norva::container::TContainer::TDescription Description;
        Description.containerId = Id;
        Description.name = QStringLiteral("bag");
        Description.containerObject = m_Services.pInstanceFactory->createObject(105, {}, {});
        Description.numberOfSlots = 4;
        Description.isUpdatable = true;
        m_pSession->getContainerStorage()->addContainer(std::make_shared<norva::container::TContainer>(Description));
    }


    void moveInto(TSidebarID Sidebar, TContainerID Id)
    {
        m_Containers.handleGameAction(
            std::make_shared<norva::input::TGameActionOpenContainerInSpecificSidebar>(Sidebar, Id));
    }

    TSidebarID columnOf(TContainerID Id) const
    {
        const auto pWindow = m_Containers.getContainerController(Id);
        return pWindow ? pWindow->getParentSidebarId() : norva::contracts::NoSidebarId;
    }

    std::shared_ptr<norva::config::TSidebarOptions> options() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    // The display queue places one window per event-loop turn: waits until each of Ids has a column.
    bool waitUntilPlaced(std::initializer_list<TContainerID> Ids) const
    {
        const bool Placed = norva::test::waitWithEvents(
            [&]
            {
                return std::all_of(Ids.begin(), Ids.end(),
                                   [this](TContainerID Id) { return columnOf(Id) != norva::contracts::NoSidebarId; });
            });
        TDialogTestWindow::settle();
        return Placed;
    }

    // The sidebars settle a change and the manager saves it a moment after the last one: waits
    // until the stored layout holds Expected.
    bool waitForStoredLayout(const TContainerColumns& Expected) const
    {
        return norva::test::waitWithEvents(
            [&] { return options()->getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar == Expected; });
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
    norva::container::TContainerStorageController m_Containers{m_pSidebars, nullptr, m_Services.pClientOptions,
                                                                &m_Stage.gameWindowItem, m_Window.engine()};
    norva::gamewindow::TSidebarWidgetsManager m_Widgets{
        m_pSidebars,
        norva::contracts::TSidebarWidgetCreationContext{&m_Stage.gameWindowItem, m_Window.engine(), nullptr, nullptr,
                                                         m_Services.pClientOptions, m_Services.pFileSystemHelper},
        {}};
};

TEST_F(ContainerLayoutTest, TheLayoutListsTheWindowsInColumnOrderAndAClosedContainerLeavesItAtOnce)
{
    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    open(5);
    open(2);
    open(7);
    ASSERT_TRUE(waitUntilPlaced({5, 2, 7}));
    ASSERT_EQ(columnOf(5), 0);
    ASSERT_EQ(columnOf(2), 0);
    moveInto(100, 7);
    // A window still waiting for its place is not part of the layout.
    open(9);
    ASSERT_EQ(columnOf(9), norva::contracts::NoSidebarId);
    EXPECT_EQ(m_Widgets.getCurrentWidgetLayout().openWidgetsOrderPerSidebar,
              (TContainerColumns{{{ContainerType, 5}, {ContainerType, 2}}, {{ContainerType, 7}}}));
    m_pSession->getContainerStorage()->removeContainer(9);

    // Moved to the bottom of its column, the first window comes last.
    moveInto(0, 5);
    EXPECT_TRUE(waitForStoredLayout({{{ContainerType, 2}, {ContainerType, 5}}, {{ContainerType, 7}}}));
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar,
              (TContainerColumns{{{ContainerType, 2}, {ContainerType, 5}}, {{ContainerType, 7}}}));
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions().leftSidebarCount, 1);

    // The server closes a bag: stored before the columns settle, the player may quit before that.
    m_pSession->getContainerStorage()->removeContainer(2);
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar,
              (TContainerColumns{{{ContainerType, 5}}, {{ContainerType, 7}}}));
}

TEST_F(ContainerLayoutTest, ARestorePutsStoredWindowsIntoTheirColumnsAndTheOthersWhereThereIsRoom)
{
    open(1);
    open(2);
    open(3);
    ASSERT_TRUE(waitUntilPlaced({1, 2, 3}));
    ASSERT_EQ(columnOf(2), 0);
    norva::config::TSidebarWidgetsManagerOptions Stored;
    Stored.openWidgetsOrderPerSidebar = {{{ContainerType, 3}}, {{ContainerType, 1}}};
    Stored.leftSidebarCount = 1;

    options()->setSidebarWidgetsManagerOptions(Stored);
    EXPECT_EQ(columnOf(3), 0);
    EXPECT_EQ(columnOf(1), 100);
    // Not in the stored layout: out of its column, and queued rather than placed at once.
    EXPECT_EQ(columnOf(2), norva::contracts::NoSidebarId);
    EXPECT_TRUE(m_Containers.isDisplayAllowed());
    ASSERT_TRUE(waitUntilPlaced({2}));
    EXPECT_EQ(columnOf(2), 0);

    // The layout stands as stored, with the queued window below the stored one.
    EXPECT_TRUE(waitForStoredLayout({{{ContainerType, 3}, {ContainerType, 2}}, {{ContainerType, 1}}}));
    EXPECT_EQ(options()->getSidebarWidgetsManagerOptions().openWidgetsOrderPerSidebar,
              (TContainerColumns{{{ContainerType, 3}, {ContainerType, 2}}, {{ContainerType, 1}}}));
    // Later containers go into the sidebars again.
    open(4);
    EXPECT_TRUE(waitUntilPlaced({4}));
}

} // namespace
