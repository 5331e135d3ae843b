// The hit point and mana panel's context menu: a right click on the panel's QML offers the
// switches of the status bar and of the panel itself, checked as the client options stand, and
// each entry flips its option; the panel hides with its own.
#include "../contextmenu/contextmenutestsupport.h"
#include "sidebarpanelstestsupport.h"
#include "testgamesession.h"

#include "config/clientoptions.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "support/tempinstallation.h"

namespace
{

using norva::config::EClientOption;
using norva::contracts::TContextMenuEntryItem;

class HitpointManabarMenu : public testing::Test
{
protected:
    HitpointManabarMenu()
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Services.pClientOptions->setBoolOption(EClientOption::statusBarEnabled, false);
        m_Services.pClientOptions->setBoolOption(EClientOption::statusPanelEnabled, true);
        m_pItem = norva::test::createPanelItem(m_Menu.window, QStringLiteral("qrc:/qml/HitpointsManaPanel.qml"));
        m_Controller.setPanelItem(m_pItem);
        norva::test::TDialogTestWindow::settle();
    }
    ~HitpointManabarMenu() override
    {
        m_Controller.connectToGameSession(nullptr);
        m_Controller.destroyPanelItem();
        norva::test::TDialogTestWindow::settle();
    }

    void rightClickPanel()
    {
        QTest::mouseClick(m_Menu.window.window(), Qt::RightButton, Qt::NoModifier,
                          m_pItem->mapToScene(QPointF(m_pItem->width() / 2, 4)).toPoint());
        norva::test::TDialogTestWindow::settle();
    }

    TContextMenuEntryItem* entry(int Index) const
    {
        return qobject_cast<TContextMenuEntryItem*>(m_Menu.menu->getEntries().value(Index));
    }

    norva::test::TEnglishTexts m_English;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    norva::gamewindow::THitpointManabarController m_Controller{m_Services.pClientOptions};
    QQuickItem* m_pItem = nullptr;
};

TEST_F(HitpointManabarMenu, WithoutASessionARightClickOpensNothing)
{
    rightClickPanel();
    EXPECT_TRUE(m_Menu.menu->getEntries().isEmpty());
    EXPECT_FALSE(m_Menu.menu->isOpen());
}

TEST_F(HitpointManabarMenu, ARightClickOffersBothSwitchesAndEachFlipsItsOption)
{
    m_Controller.connectToGameSession(m_pSession);
    rightClickPanel();
    ASSERT_EQ(m_Menu.entries(), std::vector<std::string>({"Show Status Bar|", "Show Hit Points and Mana Panel|"}));
    EXPECT_TRUE(m_Menu.menu->isOpen());
    ASSERT_TRUE(entry(0)->isCheckable() && entry(1)->isCheckable());
    EXPECT_FALSE(entry(0)->isChecked());
    EXPECT_TRUE(entry(1)->isChecked());

    emit entry(0)->triggered();
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(m_Services.pClientOptions->getBoolOption(EClientOption::statusBarEnabled));
    EXPECT_TRUE(m_Controller.isVisible());

    rightClickPanel();
    ASSERT_NE(entry(1), nullptr);
    EXPECT_TRUE(entry(0)->isChecked());
    emit entry(1)->triggered();
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(m_Services.pClientOptions->getBoolOption(EClientOption::statusPanelEnabled));
    EXPECT_FALSE(m_Controller.isVisible());
    EXPECT_FALSE(m_pItem->isVisible());
}

} // namespace
