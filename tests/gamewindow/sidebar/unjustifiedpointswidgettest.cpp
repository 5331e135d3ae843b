// The unjustified points widget as the widgets manager opens it: its real QML with its controller,
// reading a real test session's storage, and its maximised flag kept in the character's options.
#include "dialogtestwindow.h"
#include "sidebarfixtures.h"
#include "sidebarteststage.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "gamewindow/sidebar/unjustifiedpointswidgetcontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "input/actions/gameactiontogglewidget.h"
#include "shared/imageproviders.h"
#include "support/tempinstallation.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

namespace
{

using norva::contracts::EWidgetType;
using norva::gamewindow::TSidebarManager;
using norva::gamewindow::TSidebarWidgetsManager;
using norva::gamewindow::TUnjustifiedPointsWidgetController;
using norva::test::TDialogTestWindow;

constexpr quint32 UnjustifiedPointsCharacterId = 4712;
constexpr std::uint32_t UnjustifiedPointsPlayerId = 0x10000002;

class UnjustifiedPointsWidgetTest : public testing::Test
{
protected:
    UnjustifiedPointsWidgetTest()
    {
        norva::test::registerSidebarTestQmlTypes();
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_Stage.placeIn(m_Window.contentItem());
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, m_pWidgets.get(),
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_pWidgets->handleGameAction(pAction); });
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pWidgets->connectToGameSession(m_pSession);
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(UnjustifiedPointsCharacterId);
        TDialogTestWindow::settle();
    }

    ~UnjustifiedPointsWidgetTest() override
    {
        m_pWidgets->connectToGameSession(nullptr);
        TDialogTestWindow::settle();
    }

    std::shared_ptr<norva::config::TSidebarOptions> options() const
    {
        return m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    }

    void toggle()
    {
        m_pWidgets->handleGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(
            norva::contracts::UNJUSTIFIED_POINTS_WIDGET, norva::contracts::TSidebarID(0)));
        TDialogTestWindow::settle();
    }

    TUnjustifiedPointsWidgetController* widget() const
    {
        return dynamic_cast<TUnjustifiedPointsWidgetController*>(
            m_pWidgets->getWidget(norva::contracts::UNJUSTIFIED_POINTS_WIDGET));
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    norva::test::TSidebarTestStage m_Stage;
    std::shared_ptr<TSidebarManager> m_pSidebars =
        std::make_shared<TSidebarManager>(m_Window.engine(), &m_Stage.rightPlaceholder, &m_Stage.rightManagerItem,
                                          &m_Stage.leftPlaceholder, &m_Stage.leftManagerItem);
    std::shared_ptr<TSidebarWidgetsManager> m_pWidgets = std::make_shared<TSidebarWidgetsManager>(
        m_pSidebars,
        norva::contracts::TSidebarWidgetCreationContext{&m_Stage.gameWindowItem, m_Window.engine(), nullptr, nullptr,
                                                         m_Services.pClientOptions, m_Services.pFileSystemHelper},
        std::map<EWidgetType, norva::contracts::TSidebarWidgetKind>{
            {norva::contracts::UNJUSTIFIED_POINTS_WIDGET,
             norva::contracts::TSidebarWidgetKind{[](const norva::contracts::TSidebarWidgetCreationContext& Creation)
                                                   {
                                                       return std::make_unique<TUnjustifiedPointsWidgetController>(
                                                           Creation.pGameWindowItem, Creation.pQmlEngine);
                                                   },
                                                   {},
                                                   {},
                                                   {},
                                                   {}}},
        });
};

TEST_F(UnjustifiedPointsWidgetTest, TheOpenedWidgetShowsTheStoragesValues)
{
    const auto pCreatures = m_pSession->getCreatureStorage();
    pCreatures->setPlayerId(UnjustifiedPointsPlayerId);
    const auto pPlayer = pCreatures->createCreature(UnjustifiedPointsPlayerId);
    pCreatures->announcePlayer(pPlayer);
    toggle();
    TUnjustifiedPointsWidgetController* pWidget = widget();
    ASSERT_NE(pWidget, nullptr);
    QQuickItem* pItem = pWidget->getWidgetItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("widgetController").value<QObject*>(), pWidget);
    EXPECT_EQ(pItem->parentItem(), m_pSidebars->getSidebar(0)->getLowerPane());
    EXPECT_EQ(pItem->property("points").value<QObject*>(), &pWidget->getUnjustifiedPoints());

    struct TCase
    {
        const char* name;
        std::uint8_t day, dayKills, week, weekKills, month, monthKills, duration, openPvp;
        int mark;
        const char* currentSkull;
        const char* nextSkull;
    };
    const TCase Cases[] = {
        {"nothing yet", 0, 3, 0, 5, 0, 10, 0, 0, 0, "", "image://creaturestateflags-playerkiller/3"},
        {"red skull", 25, 2, 50, 4, 100, 9, 12, 3, 4, "image://creaturestateflags-playerkiller/3",
         "image://creaturestateflags-playerkiller/4"},
        {"black skull", 100, 0, 100, 0, 100, 0, 255, 255, 5, "image://creaturestateflags-playerkiller/4",
         "image://creaturestateflags-playerkiller/4"},
    };
    auto text = [pItem](const char* Name)
    {
        QQuickItem* pText = norva::test::findItem(pItem, QString::fromLatin1(Name));
        return pText ? pText->property("text").toString() : QStringLiteral("(missing)");
    };
    auto fraction = [pItem](const char* Name)
    {
        QQuickItem* pBar = norva::test::findItem(pItem, QString::fromLatin1(Name));
        return pBar && pBar->parentItem() ? pBar->width() / (pBar->parentItem()->width() - 2) : -1.0;
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_pSession->getUnjustifiedPointsStorage()->setUnjustifiedPoints(
            Case.day, Case.dayKills, Case.week, Case.weekKills, Case.month, Case.monthKills, Case.duration);
        m_pSession->getUnjustifiedPointsStorage()->setOpenPvpSituationCount(Case.openPvp);
        pPlayer->setPlayerKillerFlag(Case.mark);
        TDialogTestWindow::settle();
        EXPECT_TRUE(text("dayKillsText").endsWith(" " + QString::number(Case.dayKills)))
            << text("dayKillsText").toStdString();
        EXPECT_TRUE(text("weekKillsText").endsWith(" " + QString::number(Case.weekKills)));
        EXPECT_TRUE(text("monthKillsText").endsWith(" " + QString::number(Case.monthKills)));
        EXPECT_TRUE(text("skullDurationText").endsWith(" " + QString::number(Case.duration)));
        EXPECT_TRUE(text("openPvpSituationsText").endsWith(" " + QString::number(Case.openPvp)));
        EXPECT_NEAR(fraction("dayBar"), Case.day / 100.0, 0.02);
        EXPECT_NEAR(fraction("weekBar"), Case.week / 100.0, 0.02);
        EXPECT_NEAR(fraction("monthBar"), Case.month / 100.0, 0.02);
        EXPECT_EQ(norva::test::findItem(pItem, "currentSkull")->property("source").toUrl(),
                  QUrl(QString::fromLatin1(Case.currentSkull)));
        EXPECT_EQ(norva::test::findItem(pItem, "nextSkull")->property("source").toUrl(),
                  QUrl(QString::fromLatin1(Case.nextSkull)));
    }
}

// The widget's content has one height, so it always shows maximised; the record it writes carries
// that flag and the integer 0, over whatever the character had stored.
TEST_F(UnjustifiedPointsWidgetTest, TheWidgetSavesItsMaximisedFlagWithZeroIntoTheCharactersOptions)
{
    norva::config::TWidgetOptions Stored;
    Stored.contentHeight = 77;
    Stored.contentMaximized = false;
    options()->setUnjustifiedPointsWidgetOptions(Stored);
    toggle();
    TUnjustifiedPointsWidgetController* pWidget = widget();
    ASSERT_NE(pWidget, nullptr);
    EXPECT_TRUE(pWidget->isMaximized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return options()->getUnjustifiedPointsWidgetOptions().contentMaximized; }, 20000));
    EXPECT_EQ(options()->getUnjustifiedPointsWidgetOptions().contentHeight, 0);

    // Closed and opened again, with the options set back meanwhile: the same record comes back.
    toggle();
    ASSERT_EQ(widget(), nullptr);
    options()->setUnjustifiedPointsWidgetOptions(Stored);
    toggle();
    ASSERT_NE(widget(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return options()->getUnjustifiedPointsWidgetOptions().contentMaximized; }, 20000));
    EXPECT_EQ(options()->getUnjustifiedPointsWidgetOptions().contentHeight, 0);
}

} // namespace
