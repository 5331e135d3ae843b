// The panel base on a real panel item, and the hit point and mana bars reading a real test
// session's player data into the controller and the panel's QML.
#include "sidebarpanelstestsupport.h"
#include "testgamesession.h"

#include "config/clientoptions.h"
#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "support/tempinstallation.h"

#include <QPointer>
#include <QQmlComponent>

#include <vector>

namespace
{

using norva::config::EClientOption;
using norva::contracts::TSidebarPanelControllerBase;
using norva::gamewindow::THitpointManabarController;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

const QString PanelUrl = QStringLiteral("qrc:/qml/HitpointsManaPanel.qml");

class HitpointManabarTest : public testing::Test
{
protected:
    HitpointManabarTest()
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    }
    ~HitpointManabarTest() override
    {
        m_Controller.connectToGameSession(nullptr);
        m_Controller.destroyPanelItem();
        TDialogTestWindow::settle();
    }

    void setPlayerValues(uint16_t Hitpoints, uint16_t MaxHitpoints, uint16_t Mana, uint16_t MaxMana)
    {
        const auto pPlayerData = m_pSession->getPlayerData();
        pPlayerData->setHitPoints(Hitpoints);
        pPlayerData->setMaxHitPoints(MaxHitpoints);
        pPlayerData->setMana(Mana);
        pPlayerData->setMaxMana(MaxMana);
        emit pPlayerData->playerDataChanged();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    THitpointManabarController m_Controller{m_Services.pClientOptions};
};

TEST_F(HitpointManabarTest, ThePanelBaseAdoptsTheItemForwardsItsSignalAndDeletesIt)
{
    EXPECT_EQ(m_Controller.getPanelItemIdentifier(), -1);
    QPointer<QQuickItem> pItem = norva::test::createPanelItem(m_Window, PanelUrl);
    ASSERT_NE(pItem, nullptr);
    pItem->setProperty("identifier", 7);
    m_Controller.setPanelItem(pItem);
    EXPECT_EQ(pItem->property("panelController").value<QObject*>(), &m_Controller);
    EXPECT_EQ(m_Controller.getPanelItemIdentifier(), 7);

    QSignalSpy moved(&m_Controller, &THitpointManabarController::positionInSidebarChanged);
    QMetaObject::invokeMethod(pItem, "positionInSidebarChanged");
    EXPECT_EQ(moved.count(), 1);

    m_Controller.hidePanelItem();
    EXPECT_FALSE(pItem->isVisible());
    m_Controller.showPanelItem();
    EXPECT_TRUE(pItem->isVisible());

    // The column that holds it goes away: the item goes too, and the panel asks to be closed.
    QSignalSpy closing(&m_Controller, &THitpointManabarController::requestClose);
    m_Controller.onSidebarDestroyed();
    EXPECT_TRUE(pItem.isNull());
    EXPECT_EQ(m_Controller.getPanelItem(), nullptr);
    EXPECT_EQ(m_Controller.getPanelItemIdentifier(), -1);
    EXPECT_EQ(closing.count(), 1);
}

TEST_F(HitpointManabarTest, AnItemDeletedElsewhereIsForgottenWithoutASecondDelete)
{
    QQuickItem* pItem = norva::test::createPanelItem(m_Window, PanelUrl);
    ASSERT_NE(pItem, nullptr);
    m_Controller.setPanelItem(pItem);
    delete pItem;
    EXPECT_EQ(m_Controller.getPanelItem(), nullptr);
    EXPECT_EQ(m_Controller.getPanelItemIdentifier(), -1);
    // Nothing is left to delete; a second delete would crash here.
    m_Controller.destroyPanelItem();
    m_Controller.hidePanelItem();
}

// A panel controller that extends the teardown, as the minimap's and the premium panel's do; it
// records for each teardown whether the item was already being destroyed.
class TTeardownRecordingPanelController : public norva::contracts::TSidebarPanelControllerBase
{
public:
    void destroyPanelItem() override
    {
        teardowns.push_back(isPanelItemBeingDestroyed());
        TSidebarPanelControllerBase::destroyPanelItem();
    }

    std::vector<bool> teardowns;
};

TEST_F(HitpointManabarTest, AnItemDeletedElsewhereRunsThePanelsOwnTeardownToo)
{
    QQmlComponent Component(m_Window.engine());
    Component.setData(
        "import QtQuick 2.15\nItem { signal positionInSidebarChanged(); property QtObject panelController;"
        " property int identifier: 4 }",
        QUrl());
    QPointer<QQuickItem> pItem = qobject_cast<QQuickItem*>(Component.create());
    ASSERT_NE(pItem, nullptr) << Component.errorString().toStdString();
    pItem->setParentItem(m_Window.contentItem());
    TTeardownRecordingPanelController Panel;
    Panel.setPanelItem(pItem);
    EXPECT_EQ(Panel.getPanelItemIdentifier(), 4);

    delete pItem.data();
    EXPECT_EQ(Panel.teardowns, std::vector<bool>{true});
    EXPECT_EQ(Panel.getPanelItem(), nullptr);

    // Later teardowns find nothing to delete; the sidebar's end still asks to close the panel.
    QSignalSpy Closing(&Panel, &TTeardownRecordingPanelController::requestClose);
    Panel.onSidebarDestroyed();
    EXPECT_EQ(Closing.count(), 1);
    EXPECT_EQ(Panel.teardowns, (std::vector<bool>{true, false}));
}

TEST_F(HitpointManabarTest, BarsFollowThePlayerDataAndOnlyChangedValuesAreAnnounced)
{
    QQuickItem* pItem = norva::test::createPanelItem(m_Window, PanelUrl);
    ASSERT_NE(pItem, nullptr);
    m_Controller.setPanelItem(pItem);
    m_Controller.connectToGameSession(m_pSession);

    QSignalSpy hitpoints(&m_Controller, &THitpointManabarController::currentHitpointsChanged);
    QSignalSpy maxHitpoints(&m_Controller, &THitpointManabarController::maxHitpointsChanged);
    QSignalSpy mana(&m_Controller, &THitpointManabarController::currentManaChanged);
    QSignalSpy maxMana(&m_Controller, &THitpointManabarController::maxManaChanged);

    struct TCase
    {
        uint16_t hitpoints, maxHitpoints, mana, maxMana;
        // The signals each step emits, in the order above.
        int emitted[4];
    };
    // Values above 32767 stay unsigned; a step with equal values announces nothing.
    const TCase cases[] = {
        {180, 200, 50, 90, {1, 1, 1, 1}},   {180, 200, 50, 90, {0, 0, 0, 0}},
        {120, 200, 50, 90, {1, 0, 0, 0}},   {40000, 65535, 33000, 65535, {1, 1, 1, 1}},
        {0, 65535, 0, 65535, {1, 0, 1, 0}},
    };
    int expected[4] = {0, 0, 0, 0};
    for (const TCase& step : cases)
    {
        setPlayerValues(step.hitpoints, step.maxHitpoints, step.mana, step.maxMana);
        for (int i = 0; i < 4; ++i)
        {
            expected[i] += step.emitted[i];
        }
        SCOPED_TRACE(testing::Message() << step.hitpoints << "/" << step.maxHitpoints << " " << step.mana << "/"
                                        << step.maxMana);
        EXPECT_EQ(m_Controller.getCurrentHitpoints(), step.hitpoints);
        EXPECT_EQ(m_Controller.getMaxHitpoints(), step.maxHitpoints);
        EXPECT_EQ(m_Controller.getCurrentMana(), step.mana);
        EXPECT_EQ(m_Controller.getMaxMana(), step.maxMana);
        EXPECT_EQ(hitpoints.count(), expected[0]);
        EXPECT_EQ(maxHitpoints.count(), expected[1]);
        EXPECT_EQ(mana.count(), expected[2]);
        EXPECT_EQ(maxMana.count(), expected[3]);
    }

    // The panel's QML shows the last values.
    TDialogTestWindow::settle();
    QQuickItem* pHitpointsText = findItem(pItem, "hitpointsText");
    QQuickItem* pManaText = findItem(pItem, "manaText");
    ASSERT_NE(pHitpointsText, nullptr);
    ASSERT_NE(pManaText, nullptr);
    EXPECT_EQ(pHitpointsText->property("text").toString(), QStringLiteral("0 / 65535"));
    EXPECT_EQ(pManaText->property("text").toString(), QStringLiteral("0 / 65535"));
}

TEST_F(HitpointManabarTest, WithoutASessionTheBarsKeepTheirValuesAndVisibilityIsStillAnnounced)
{
    m_Controller.connectToGameSession(m_pSession);
    setPlayerValues(90, 100, 10, 20);

    QSignalSpy visibility(&m_Controller, &THitpointManabarController::visibilityChanged);
    QSignalSpy hitpoints(&m_Controller, &THitpointManabarController::currentHitpointsChanged);
    m_Controller.connectToGameSession(nullptr);
    EXPECT_EQ(visibility.count(), 1);
    EXPECT_EQ(m_Controller.getCurrentHitpoints(), 90);
    EXPECT_EQ(m_Controller.getMaxMana(), 20);

    // The old session's player data no longer reaches the panel.
    setPlayerValues(1, 2, 3, 4);
    EXPECT_EQ(hitpoints.count(), 0);
    EXPECT_EQ(m_Controller.getCurrentHitpoints(), 90);
}

TEST_F(HitpointManabarTest, TheStatusPanelOptionHidesAndShowsThePanel)
{
    QQuickItem* pItem = norva::test::createPanelItem(m_Window, PanelUrl);
    ASSERT_NE(pItem, nullptr);
    m_Controller.setPanelItem(pItem);
    const bool initial = m_Services.pClientOptions->getBoolOption(EClientOption::statusPanelEnabled);
    EXPECT_EQ(m_Controller.isVisible(), initial);

    QSignalSpy visibility(&m_Controller, &THitpointManabarController::visibilityChanged);
    for (const bool enabled : {!initial, initial})
    {
        m_Services.pClientOptions->setBoolOption(EClientOption::statusPanelEnabled, enabled);
        TDialogTestWindow::settle();
        EXPECT_EQ(m_Controller.isVisible(), enabled);
        EXPECT_EQ(pItem->isVisible(), enabled);
    }
    EXPECT_EQ(visibility.count(), 2);
}

} // namespace
