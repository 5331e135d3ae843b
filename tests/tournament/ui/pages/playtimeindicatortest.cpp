// The tournament playtime indicator: when it shows, which session values it republishes and when,
// and how it attaches to and lets go of its item.
#include "testgamesession.h"

#include "config/clientoption.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/types/worldtournamenttype.h"
#include "support/tempinstallation.h"
#include "tournament/ui/pages/dailyremainingtournamentplaytimeindicatorcontroller.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// The name of the enumeration a property is declared with; empty for other types.
std::string enumerationOf(const QObject& Object, const char* Property)
{
    const QMetaObject* pMeta = Object.metaObject();
    const QMetaProperty Meta = pMeta->property(pMeta->indexOfProperty(Property));
    return Meta.isEnumType() ? Meta.enumerator().name() : std::string();
}

using norva::config::EClientOption;
using norva::game::EWorldTournamentType;
using norva::tournament::TDailyRemainingTournamentPlaytimeIndicatorController;

// A test session whose world tournament type the test sets as the server's message would.
class TPlaytimeWorldSession : public norva::test::TTestGameSession
{
public:
    using TGameSessionBase::onWorldTournamentTypeReceived;
    using TTestGameSession::TTestGameSession;
};

class PlaytimeIndicatorTest : public testing::Test
{
protected:
    PlaytimeIndicatorTest()
    {
        m_Services.pClientOptions->setBoolOption(EClientOption::showDailyRemainingTournamentPlaytimeIndicator, true);
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        settle();
    }

    std::shared_ptr<TPlaytimeWorldSession> makeSession() const
    {
        const auto& S = m_Services;
        return std::make_shared<TPlaytimeWorldSession>(S.pFileSystemHelper, S.pAppearancesManager, S.pInstanceFactory,
                                                       S.pClientOptions, S.pClipboardHelper, S.pUrlTools, S.pClock,
                                                       S.pItemPrices);
    }

    // The player data and the client options announce their changes on zero-interval timers.
    static void settle() { QCoreApplication::processEvents(); }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TPlaytimeWorldSession> m_pSession = makeSession();
    TDailyRemainingTournamentPlaytimeIndicatorController m_Indicator{m_Services.pClientOptions};
};

TEST_F(PlaytimeIndicatorTest, ShowsOnlyOnATournamentWorldWithTheOptionOn)
{
    EXPECT_FALSE(m_Indicator.isVisible()) << "no session";
    m_Indicator.connectToGameSession(m_pSession);
    EXPECT_FALSE(m_Indicator.isVisible()) << "a world of tournament type 0, option on";

    QSignalSpy Visibility(&m_Indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged);
    m_pSession->onWorldTournamentTypeReceived(static_cast<EWorldTournamentType>(1));
    EXPECT_EQ(Visibility.count(), 1) << "the session's tournament type reaches the indicator";
    EXPECT_TRUE(m_Indicator.isVisible());

    m_Services.pClientOptions->setBoolOption(EClientOption::showDailyRemainingTournamentPlaytimeIndicator, false);
    settle();
    EXPECT_EQ(Visibility.count(), 2) << "turning the option off is announced through the options' signal";
    EXPECT_FALSE(m_Indicator.isVisible());

    m_Services.pClientOptions->setBoolOption(EClientOption::showDailyRemainingTournamentPlaytimeIndicator, true);
    EXPECT_TRUE(m_Indicator.isVisible());
    m_Indicator.connectToGameSession(nullptr);
    EXPECT_FALSE(m_Indicator.isVisible()) << "without a session";
}

TEST_F(PlaytimeIndicatorTest, RepublishesThePlayerDataOnEveryChange)
{
    m_Indicator.connectToGameSession(m_pSession);
    QSignalSpy Remaining(&m_Indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::remainingTimeChanged);
    const auto pPlayer = m_pSession->getPlayerData();
    pPlayer->setTournamentPlaytimeOnlyWhileFighting(true);
    pPlayer->setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyAndEntire, 5400, 90000);
    settle();

    EXPECT_EQ(Remaining.count(), 1);
    EXPECT_EQ(m_Indicator.getRemainingDailySeconds(), 5400);
    EXPECT_EQ(m_Indicator.getRemainingEntireSeconds(), 90000);
    EXPECT_EQ(m_Indicator.getTournamentPlaytimeType(),
              norva::qmlcomponents::TNorvaEnumsQmlType::TournamentPlaytimeTypeDailyAndEntire);
    EXPECT_EQ(enumerationOf(m_Indicator, "tournamentPlaytimeType"), "ETournamentPlaytimeType")
        << "QML reads the type as the program's enumeration";
    EXPECT_TRUE(m_Indicator.isPlaytimeReductionOnActiveBattleSign());

    // A change announcement with the same values is republished all the same.
    m_Indicator.onPlayerDataChanged();
    EXPECT_EQ(Remaining.count(), 2);
    EXPECT_EQ(m_Indicator.getRemainingDailySeconds(), 5400);

    // A value beyond 32 bits is published as its low 32 bits.
    pPlayer->setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeEntireOnly, 0, (int64_t(1) << 32) + 7);
    settle();
    EXPECT_EQ(m_Indicator.getRemainingEntireSeconds(), 7);
    EXPECT_EQ(m_Indicator.getTournamentPlaytimeType(), norva::game::TournamentPlaytimeTypeEntireOnly);
}

TEST_F(PlaytimeIndicatorTest, ANewSessionKeepsTheOldValuesUntilItsPlayerDataChange)
{
    m_Indicator.connectToGameSession(m_pSession);
    m_pSession->getPlayerData()->setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 600, 0);
    settle();

    const auto pNext = makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    pNext->getPlayerData()->setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 1200, 0);
    settle();

    QSignalSpy Visibility(&m_Indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged);
    QSignalSpy Remaining(&m_Indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::remainingTimeChanged);
    m_Indicator.connectToGameSession(pNext);
    EXPECT_EQ(Visibility.count(), 1);
    EXPECT_EQ(Remaining.count(), 1);
    EXPECT_EQ(m_Indicator.getRemainingDailySeconds(), 600) << "the old session's value until the next change";

    // The old session's player data no longer reach the indicator.
    m_pSession->getPlayerData()->setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 5, 0);
    settle();
    EXPECT_EQ(m_Indicator.getRemainingDailySeconds(), 600);

    pNext->getPlayerData()->setRemainingTournamentPlaytime(norva::game::TournamentPlaytimeTypeDailyOnly, 1100, 0);
    settle();
    EXPECT_EQ(m_Indicator.getRemainingDailySeconds(), 1100);
}

TEST_F(PlaytimeIndicatorTest, AttachesToItsItemAndForgetsADestroyedOne)
{
    auto pItem = std::make_unique<QObject>();
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_Indicator.setIndicatorItem(pItem.get());
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), &m_Indicator);

    // Replacing the item clears the old one's controller.
    QObject Other;
    m_Indicator.setIndicatorItem(&Other);
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), nullptr);
    EXPECT_EQ(Other.property("controller").value<QObject*>(), &m_Indicator);

    m_Indicator.setIndicatorItem(pItem.get());
    pItem.reset();
    EXPECT_EQ(m_Indicator.getIndicatorItem(), nullptr);
    m_Indicator.setIndicatorItem(nullptr);
    EXPECT_EQ(m_Indicator.getIndicatorItem(), nullptr);
    EXPECT_EQ(Other.property("controller").value<QObject*>(), nullptr);
}

} // namespace
