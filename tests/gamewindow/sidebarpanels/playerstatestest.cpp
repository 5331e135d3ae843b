// The player-state icons: the row's order by rank, which icons a set of states gives and their
// tooltips in English, and the inventory panel's list that follows the session's player data, the
// player creature's marks and the resting area.
#include "sidebarpanelstestsupport.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/sidebarpanels/playerinventoryandstatuscontroller.h"
#include "gamewindow/sidebarpanels/playerstateinformation.h"
#include "gamewindow/sidebarpanels/sidebarpanelsqmltypes.h"
#include "gamewindow/sidebarpanels/stateqmlinfo.h"
#include "support/tempinstallation.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TStateQMLInfo;

// "<picture> <tooltip>" per icon, in row order.
QStringList stateIconRows(const QList<QObject*>& Icons)
{
    QStringList Rows;
    for (QObject* pObject : Icons)
    {
        const auto* pInfo = qobject_cast<TStateQMLInfo*>(pObject);
        Rows << (pInfo ? pInfo->getImageSource() + QLatin1Char(' ') + pInfo->getTooltip() : QStringLiteral("?"));
    }
    return Rows;
}

// The pictures only, in row order.
QStringList stateIconPictures(const QList<QObject*>& Icons)
{
    QStringList Pictures;
    for (QObject* pObject : Icons)
    {
        Pictures << qobject_cast<TStateQMLInfo*>(pObject)->getImageSource();
    }
    return Pictures;
}

struct TStateRowCase
{
    const char* name;
    std::vector<int> states;
    bool inRestingArea;
    bool restingAreaBonus;
    bool guildWar;
    bool hungry;
    int playerKillerFlag;
    QStringList pictures;
};

class PlayerStateRow : public testing::TestWithParam<TStateRowCase>
{
};

TEST_P(PlayerStateRow, ShowsTheStatesIconsInRankOrder)
{
    const TStateRowCase& Case = GetParam();
    QList<QObject*> Icons;
    norva::gamewindow::buildPlayerStateInfos(Case.states, Icons, Case.inRestingArea, Case.restingAreaBonus,
                                             Case.guildWar, Case.hungry, Case.playerKillerFlag, QStringLiteral("rest"));
    EXPECT_EQ(stateIconPictures(Icons), Case.pictures);
    qDeleteAll(Icons);
}

QString playerStateFlagIcon(int Index)
{
    return QStringLiteral("image://playerstate-flags/%1").arg(Index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerStateRow,
    testing::Values(
        // The block's icon stands for the fight it comes with.
        TStateRowCase{
            "FightingUnderAProtectionZoneBlock", {7, 13}, false, false, false, false, 0, {playerStateFlagIcon(13)}},
        TStateRowCase{"FightingAlone", {7}, false, false, false, false, 0, {playerStateFlagIcon(7)}},
        // By rank, not by value: rooted (19) ranks 3, between electrified and drunk.
        TStateRowCase{
            "RankNotValue",
            {3, 19, 0, 2},
            false,
            false,
            false,
            false,
            0,
            {playerStateFlagIcon(0), playerStateFlagIcon(2), playerStateFlagIcon(19), playerStateFlagIcon(3)}},
        // A state without a rank goes last, after hunger.
        TStateRowCase{"UnrankedAfterHunger",
                      {27, 1},
                      false,
                      false,
                      false,
                      true,
                      0,
                      {playerStateFlagIcon(1), playerStateFlagIcon(29), playerStateFlagIcon(27)}},
        // The resting area shares the protection zone's rank: both show, between the block and bleeding.
        TStateRowCase{
            "RestingAreaWithBonusBesideTheProtectionZone",
            {15, 14, 13},
            true,
            true,
            false,
            false,
            0,
            {playerStateFlagIcon(13), playerStateFlagIcon(28), playerStateFlagIcon(14), playerStateFlagIcon(15)}},
        TStateRowCase{"RestingAreaWithoutBonus", {}, true, false, false, false, 0, {playerStateFlagIcon(27)}},
        // The marks after every state: player killer, guild war, hunger.
        TStateRowCase{"MarksAfterTheStates",
                      {26},
                      false,
                      false,
                      true,
                      true,
                      4,
                      {playerStateFlagIcon(26), QStringLiteral("image://playerstate-playerkiller-flags/3"),
                       QStringLiteral("image://playerstate-guildwar-flag/0"), playerStateFlagIcon(29)}},
        TStateRowCase{"Nothing", {}, false, false, false, false, 0, {}}),
    [](const testing::TestParamInfo<TStateRowCase>& Info) { return std::string(Info.param.name); });

TEST(PlayerStateRowTexts, TooltipsAreTheEnglishTextsOfEachStateAndMark)
{
    norva::test::TEnglishTexts English;
    ASSERT_TRUE(English.isInstalled());
    QList<QObject*> Icons;
    // The resting area's text is the server's, as it came.
    norva::gamewindow::buildPlayerStateInfos({0, 28}, Icons, true, false, false, true, 6,
                                             QStringLiteral("Rest <b>here</b>"));
    EXPECT_EQ(stateIconRows(Icons),
              QStringList({playerStateFlagIcon(0) + " You are poisoned.", playerStateFlagIcon(27) + " Rest <b>here</b>",
                           "image://playerstate-playerkiller-flags/5 You may take revenge on a player who killed you.",
                           playerStateFlagIcon(29) + " You are hungry.", playerStateFlagIcon(28) + " "}));
    qDeleteAll(Icons);

    // The mana shield of limited capacity reads as the plain one; the flag value 7 has no text.
    EXPECT_EQ(norva::gamewindow::playerStateTooltip(26), norva::gamewindow::playerStateTooltip(4));
    EXPECT_FALSE(norva::gamewindow::playerStateTooltip(4).isEmpty());
    norva::gamewindow::buildPlayerStateInfos({}, Icons, false, false, false, false, 7, QString());
    ASSERT_EQ(Icons.size(), 1);
    EXPECT_EQ(stateIconRows(Icons).front(), "image://playerstate-playerkiller-flags/6 ");
    qDeleteAll(Icons);
}

TEST(PlayerStateRowTexts, ComposedTooltipsNestTheirEffectsInOrderWithTheirNumbers)
{
    norva::test::TEnglishTexts English;
    ASSERT_TRUE(English.isInstalled());
    EXPECT_EQ(norva::gamewindow::playerStateTooltip(17),
              "You are struck by an intense hex:\n- The healing you receive is reduced.\n- The damage you deal is "
              "reduced.");
    EXPECT_EQ(norva::gamewindow::playerStateTooltip(25),
              "You are in a hazardous area:\n"
              "- Creatures may appear right next to you (10% chance).\n"
              "- A defeated creature may call further creatures (0.5% chance).\n"
              "- Creatures deal 15% more damage.\n"
              "- A defeated creature may rise again (10% chance).\n"
              "- A blow may take 10% of your hit points and 10% of your mana.");
    for (const int State : {27, 28, 30, -1})
    {
        EXPECT_TRUE(norva::gamewindow::playerStateTooltip(State).isEmpty()) << State;
    }
}

TEST(PlayerStateRowTexts, TheListIsEmptiedFirstWithoutDeletingWhatItHeld)
{
    QObject Earlier;
    QList<QObject*> Icons{&Earlier};
    norva::gamewindow::buildPlayerStateInfos({5}, Icons, false, false, false, false, 0, QString());
    EXPECT_EQ(stateIconPictures(Icons), QStringList({playerStateFlagIcon(5)}));
    qDeleteAll(Icons);
}

// The inventory panel's icons on a started test session, without its QML.
class InventoryPlayerStates : public testing::Test
{
protected:
    InventoryPlayerStates()
    {
        norva::gamewindow::registerSidebarPanelsQmlTypes();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        // A fed player, so the hunger icon stays away until a test asks for it.
        player()->setFoodTime(600);
        m_Controller.connectToGameSession(m_pSession);
    }
    ~InventoryPlayerStates() override { m_Controller.connectToGameSession(nullptr); }

    std::shared_ptr<norva::game::TPlayerData> player() const { return m_pSession->getPlayerData(); }
    void announcePlayerData() const { emit player()->playerDataChanged(); }
    QStringList pictures() const { return stateIconPictures(m_Controller.getPlayerStates()); }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    norva::gamewindow::TPlayerInventoryAndStatusController m_Controller{m_Services.pClientOptions, nullptr};
};

TEST_F(InventoryPlayerStates, FollowTheStatesHungerAndThePlayersMarks)
{
    QSignalSpy Changed(&m_Controller, &norva::gamewindow::TPlayerInventoryAndStatusController::playerStatesChanged);
    player()->setPlayerStates({1, 0});
    announcePlayerData();
    EXPECT_EQ(pictures(), QStringList({playerStateFlagIcon(0), playerStateFlagIcon(1)}));
    EXPECT_EQ(Changed.count(), 1);

    // The same states again change nothing.
    announcePlayerData();
    EXPECT_EQ(Changed.count(), 1);

    player()->setFoodTime(0);
    announcePlayerData();
    EXPECT_EQ(pictures(), QStringList({playerStateFlagIcon(0), playerStateFlagIcon(1), playerStateFlagIcon(29)}));

    // The player creature's marks, announced by the creature itself.
    const auto pPlayer = std::make_shared<norva::creatures::TCreature>();
    m_pSession->getCreatureStorage()->announcePlayer(pPlayer);
    pPlayer->setPlayerKillerFlag(2);
    pPlayer->setGuildFlag(1);
    EXPECT_EQ(pictures(),
              QStringList({playerStateFlagIcon(0), playerStateFlagIcon(1), "image://playerstate-playerkiller-flags/1",
                           "image://playerstate-guildwar-flag/0", playerStateFlagIcon(29)}));
    pPlayer->setPlayerKillerFlag(0);
    EXPECT_EQ(pictures(), QStringList({playerStateFlagIcon(0), playerStateFlagIcon(1),
                                       "image://playerstate-guildwar-flag/0", playerStateFlagIcon(29)}));
}

TEST_F(InventoryPlayerStates, TheRestingAreaShowsUntilTheNextSessionAndOldIconsGoAfterTheAnnouncement)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Controller, "onRestingAreaStateChanged", Q_ARG(bool, true),
                                          Q_ARG(bool, true), Q_ARG(QString, QStringLiteral("Bonus"))));
    ASSERT_EQ(pictures(), QStringList({playerStateFlagIcon(28)}));
    QPointer<QObject> pShown = m_Controller.getPlayerStates().front();

    // Announced while the shown icon still lives; gone afterwards.
    bool AliveAtAnnouncement = false;
    QObject Listener;
    QObject::connect(&m_Controller, &norva::gamewindow::TPlayerInventoryAndStatusController::playerStatesChanged,
                     &Listener, [&] { AliveAtAnnouncement = !pShown.isNull(); });
    QSignalSpy Changed(&m_Controller, &norva::gamewindow::TPlayerInventoryAndStatusController::playerStatesChanged);
    // The same state again is no change.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Controller, "onRestingAreaStateChanged", Q_ARG(bool, true),
                                          Q_ARG(bool, true), Q_ARG(QString, QStringLiteral("Bonus"))));
    EXPECT_EQ(Changed.count(), 0);

    // A new session knows of no resting area.
    const auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    pNext->getPlayerData()->setFoodTime(600);
    m_Controller.connectToGameSession(pNext);
    EXPECT_TRUE(m_Controller.getPlayerStates().isEmpty());
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(AliveAtAnnouncement);
    EXPECT_TRUE(pShown.isNull());
}

} // namespace
