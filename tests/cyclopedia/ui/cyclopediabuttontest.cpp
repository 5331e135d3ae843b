#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/ui/cyclopediabuttoncontroller.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopencyclopedia.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cyclopediabuttontest
{
namespace
{

using norva::cyclopedia::TCyclopediaButtonController;
using norva::input::TGameActionOpenCyclopedia;
using norva::worldmap::TWorldMapCoordinate;

class CyclopediaButtonTest : public testing::Test
{
protected:
    CyclopediaButtonTest()
    {
        QObject::connect(&m_Button, &TCyclopediaButtonController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Opened.push_back(std::dynamic_pointer_cast<TGameActionOpenCyclopedia>(pAction)); });
    }

    // The action of one click, and that the click put the light out.
    std::shared_ptr<TGameActionOpenCyclopedia> click()
    {
        m_Opened.clear();
        m_Button.onCyclopediaButtonClicked();
        EXPECT_FALSE(m_Button.isHighlighted());
        EXPECT_EQ(m_Opened.size(), 1U);
        return m_Opened.empty() ? nullptr : m_Opened.front();
    }

    TCyclopediaButtonController m_Button;
    std::vector<std::shared_ptr<TGameActionOpenCyclopedia>> m_Opened;
};

TEST_F(CyclopediaButtonTest, AClickOpensThePageOfTheNewestNews)
{
    const auto pIdle = click();
    ASSERT_NE(pIdle, nullptr);
    EXPECT_EQ(pIdle->getType(), 244);
    EXPECT_EQ(pIdle->getTab(), 0);
    EXPECT_EQ(pIdle->getObjectTypeID(), 0);
    EXPECT_EQ(pIdle->getMonsterRaceID(), 0);
    EXPECT_FALSE(pIdle->getMapCoordinate().has_value());

    QSignalSpy Changed(&m_Button, &TCyclopediaButtonController::changed);
    m_Button.onMonsterCyclopediaNewDetailsMessage(21);
    EXPECT_TRUE(m_Button.isHighlighted());
    EXPECT_EQ(Changed.count(), 1);
    const auto pRace = click();
    ASSERT_NE(pRace, nullptr);
    EXPECT_EQ(pRace->getTab(), 1);
    EXPECT_EQ(pRace->getMonsterRaceID(), 21);

    // The raid's news replaces the monster's.
    m_Button.onMonsterCyclopediaNewDetailsMessage(21);
    m_Button.onCyclopediaMapActiveRaidAdded(TWorldMapCoordinate(100, 200, 7));
    const auto pRaid = click();
    ASSERT_NE(pRaid, nullptr);
    EXPECT_EQ(pRaid->getTab(), 4);
    EXPECT_EQ(pRaid->getMonsterRaceID(), 0);
    ASSERT_TRUE(pRaid->getMapCoordinate().has_value());
    EXPECT_EQ(*pRaid->getMapCoordinate(), TWorldMapCoordinate(100, 200, 7));
    EXPECT_TRUE(std::isnan(pRaid->getMapScale()));

    m_Button.onCyclopediaMapImminentRaidsChanged(TWorldMapCoordinate(300, 400, 6), 0.25F);
    const auto pImminent = click();
    ASSERT_NE(pImminent, nullptr);
    EXPECT_EQ(pImminent->getTab(), 4);
    EXPECT_EQ(*pImminent->getMapCoordinate(), TWorldMapCoordinate(300, 400, 6));
    EXPECT_EQ(pImminent->getMapScale(), 0.25F);

    // After a click the news is gone.
    EXPECT_EQ(click()->getTab(), 0);
}

TEST_F(CyclopediaButtonTest, TheLightsEndForgetsTheNews)
{
    m_Button.onMonsterCyclopediaNewDetailsMessage(21);
    QSignalSpy Changed(&m_Button, &TCyclopediaButtonController::changed);
    m_Button.onHighlightCyclopediaButtonEnds();
    EXPECT_FALSE(m_Button.isHighlighted());
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(click()->getTab(), 0);
}

TEST_F(CyclopediaButtonTest, TheSessionsNewsLightTheButtonAndANewSessionPutsItOut)
{
    norva::test::TTempInstallation Installation;
    norva::test::TGameSessionServices Services{Installation.baseDirectory()};
    auto pSession = Services.makeSession();
    pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    m_Button.connectToGameSession(pSession);

    const auto pHandler = pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    ASSERT_NE(pHandler, nullptr);
    emit pHandler->monsterCyclopediaNewDetailsForMonster(33);
    EXPECT_TRUE(m_Button.isHighlighted());
    EXPECT_EQ(click()->getMonsterRaceID(), 33);

    const auto pMap = pSession->getCyclopediaMapStorage();
    ASSERT_NE(pMap, nullptr);
    emit pMap->activeRaidAdded(TWorldMapCoordinate(10, 20, 7));
    EXPECT_EQ(*click()->getMapCoordinate(), TWorldMapCoordinate(10, 20, 7));
    emit pMap->imminentRaidAnnouncement(TWorldMapCoordinate(30, 40, 7), 2.0F);
    EXPECT_EQ(click()->getMapScale(), 2.0F);

    emit pHandler->monsterCyclopediaNewDetailsForMonster(33);
    m_Button.connectToGameSession(nullptr);
    EXPECT_FALSE(m_Button.isHighlighted());
    EXPECT_EQ(click()->getTab(), 0);
}

} // namespace
} // namespace cyclopediabuttontest
