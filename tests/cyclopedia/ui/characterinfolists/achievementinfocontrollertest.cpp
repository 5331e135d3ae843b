// The achievements page on a started test session: unlocked achievements from the session's
// character information storage, locked ones from the static table, filters, sortings and the
// counters.
#include "testgamesession.h"

#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/characterinfolists/achievementinfocontroller.h"
#include "cyclopedia/ui/characterinfolists/qmlachievement.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "support/tempinstallation.h"

#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace achievementinfocontrollertest
{
namespace
{

using norva::cyclopedia::TAchievementEntry;
using norva::cyclopedia::TAchievementInfoController;
using norva::cyclopedia::TQmlAchievement;

QStringList listedNames(const TAchievementInfoController& Controller)
{
    QStringList Names;
    for (QObject* pObject : Controller.getAchievementList())
    {
        Names << qobject_cast<TQmlAchievement*>(pObject)->getName();
    }
    return Names;
}

// The static table: apple (grade 1), Zebra (3), Mole (2), Bat (3). The character unlocked Zebra
// at time 100 and the secret Hidden (grade 4) at time 200.
class AchievementInfoList : public testing::Test
{
protected:
    AchievementInfoList()
    {
        norva::cyclopedia::TStaticContentInformation Static;
        Static.Achievements = {
            {1, 1, "apple", "Eat"}, {2, 3, "Zebra", "Ride"}, {3, 2, "Mole", "Dig"}, {4, 3, "Bat", "Fly"}};
        norva::cyclopedia::storeStaticContentInformation(Static);
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        const auto pInfo = m_pSession->findPart<norva::cyclopedia::TCharacterInfoStorage>();
        if (pInfo)
        {
            m_pStorage = pInfo->achievements();
        }
    }
    ~AchievementInfoList() override { norva::cyclopedia::storeStaticContentInformation({}); }

    void SetUp() override
    {
        ASSERT_TRUE(m_pStorage);
        m_pStorage->addAchievement(TAchievementEntry{2, 100, false, QString(), QString(), 0});
        m_pStorage->addAchievement(TAchievementEntry{900, 200, true, "Hidden", "Secret", 4});
        m_pStorage->setAchievementPoints(17);
        m_pStorage->setSecretAchievementTotal(5);
        m_Controller.connectToGameSession(m_pSession);
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::cyclopedia::TAchievementStorage> m_pStorage;
    TAchievementInfoController m_Controller;
};

TEST_F(AchievementInfoList, EachFilterListsItsAchievementsOnceSortedByCaseSensitiveName)
{
    struct TCase
    {
        TAchievementInfoController::EAchievmentFilterCriteria filter;
        QStringList names;
    };
    // Secret achievements are never locked; an unlocked one is not listed again from the table.
    const TCase Cases[] = {
        {TAchievementInfoController::Discovered, {"Hidden", "Zebra"}},
        {TAchievementInfoController::Locked, {"Bat", "Mole", "apple"}},
        {TAchievementInfoController::All, {"Bat", "Hidden", "Mole", "Zebra", "apple"}},
    };
    for (const TCase& Case : Cases)
    {
        m_Controller.setFilterCriterion(Case.filter);
        m_Controller.rebuildAchievementList();
        EXPECT_EQ(listedNames(m_Controller), Case.names) << Case.filter;
    }
}

TEST_F(AchievementInfoList, UnlockDateSortsNewestFirstAndGradeSortsHighestFirstThenByName)
{
    m_Controller.setFilterCriterion(TAchievementInfoController::All);
    m_Controller.setSortingCriterion(TAchievementInfoController::UnlockDate);
    const QStringList ByDate = listedNames(m_Controller);
    ASSERT_EQ(ByDate.size(), 5);
    EXPECT_EQ(ByDate.mid(0, 2), (QStringList{"Hidden", "Zebra"}));
    QStringList LockedPart = ByDate.mid(2);
    LockedPart.sort();
    EXPECT_EQ(LockedPart, (QStringList{"Bat", "Mole", "apple"})) << "equal times keep no order";

    m_Controller.setSortingCriterion(TAchievementInfoController::Grade);
    EXPECT_EQ(listedNames(m_Controller), (QStringList{"Hidden", "Bat", "Zebra", "Mole", "apple"}));
}

TEST_F(AchievementInfoList, ListEntriesCarryTheRecordAndTheLocalUnlockDay)
{
    m_Controller.setFilterCriterion(TAchievementInfoController::All);
    const QList<QObject*>& List = m_Controller.getAchievementList();
    ASSERT_EQ(List.size(), 5);
    const auto* pHidden = qobject_cast<TQmlAchievement*>(List.at(1));
    EXPECT_EQ(pHidden->property("name").toString(), "Hidden");
    EXPECT_EQ(pHidden->property("description").toString(), "Secret");
    EXPECT_EQ(pHidden->property("grade").toInt(), 4);
    EXPECT_TRUE(pHidden->property("secret").toBool());
    EXPECT_EQ(pHidden->property("unlockDateString").toString(),
              QDateTime::fromSecsSinceEpoch(200).toString("yyyy-MM-dd"));
    const auto* pZebra = qobject_cast<TQmlAchievement*>(List.at(3));
    EXPECT_EQ(pZebra->property("description").toString(), "Ride") << "texts of the static table";
    EXPECT_EQ(pZebra->property("grade").toInt(), 3);
    const auto* pMole = qobject_cast<TQmlAchievement*>(List.at(2));
    EXPECT_TRUE(pMole->property("unlockDateString").toString().isEmpty());
    EXPECT_FALSE(pMole->property("secret").toBool());

    EXPECT_EQ(m_Controller.property("achievementPointsSum").toInt(), 17);
    EXPECT_EQ(m_Controller.property("totalSecretAchievements").toInt(), 5);
}

TEST_F(AchievementInfoList, ACriterionChangeRebuildsOnceAndAnUnchangedOneDoesNothing)
{
    m_Controller.rebuildAchievementList();
    QPointer<QObject> pFirst = m_Controller.getAchievementList().value(0);
    ASSERT_TRUE(pFirst);
    QSignalSpy ListChanged(&m_Controller, &TAchievementInfoController::achievementListChanged);
    QSignalSpy FilterChanged(&m_Controller, &TAchievementInfoController::filterCriterionChanged);
    QSignalSpy SortingChanged(&m_Controller, &TAchievementInfoController::sortingCriterionChanged);

    m_Controller.setFilterCriterion(TAchievementInfoController::Discovered);
    m_Controller.setSortingCriterion(TAchievementInfoController::Name);
    EXPECT_EQ(ListChanged.count() + FilterChanged.count() + SortingChanged.count(), 0);
    EXPECT_EQ(m_Controller.getAchievementList().value(0), pFirst.data());

    m_Controller.setFilterCriterion(TAchievementInfoController::Locked);
    EXPECT_EQ(ListChanged.count(), 1);
    EXPECT_EQ(FilterChanged.count(), 1);
    EXPECT_TRUE(pFirst.isNull()) << "the previous list's objects are deleted";
    m_Controller.setSortingCriterion(TAchievementInfoController::Grade);
    EXPECT_EQ(ListChanged.count(), 2);
    EXPECT_EQ(SortingChanged.count(), 1);
}

TEST_F(AchievementInfoList, CountersCountUnlockedAchievementsByKindAndGradeAndAlwaysSignal)
{
    // A grade outside 1 to 4 counts in no grade counter.
    m_pStorage->addAchievement(TAchievementEntry{901, 300, true, "Odd", "Odd", 7});
    QStringList Signals;
    const std::pair<void (TAchievementInfoController::*)(), const char*> Counters[] = {
        {&TAchievementInfoController::totalRegularAchievementsChanged, "total"},
        {&TAchievementInfoController::unlockedRegularAchievementsChanged, "regular"},
        {&TAchievementInfoController::unlockedSecretAchievementsChanged, "secret"},
        {&TAchievementInfoController::unlockedGrade1AchievementsChanged, "1"},
        {&TAchievementInfoController::unlockedGrade2AchievementsChanged, "2"},
        {&TAchievementInfoController::unlockedGrade3AchievementsChanged, "3"},
        {&TAchievementInfoController::unlockedGrade4AchievementsChanged, "4"},
    };
    for (const auto& [Signal, Name] : Counters)
    {
        QObject::connect(&m_Controller, Signal, [&Signals, Name = Name] { Signals << Name; });
    }
    m_Controller.updateAchievementCounters();
    m_Controller.updateAchievementCounters();
    const QStringList Once{"total", "regular", "secret", "1", "2", "3", "4"};
    EXPECT_EQ(Signals, Once + Once);

    EXPECT_EQ(m_Controller.getTotalRegularAchievements(), 4);
    EXPECT_EQ(m_Controller.getUnlockedRegularAchievements(), 1);
    EXPECT_EQ(m_Controller.getUnlockedSecretAchievements(), 2);
    EXPECT_EQ(m_Controller.getUnlockedGrade1Achievements(), 0);
    EXPECT_EQ(m_Controller.getUnlockedGrade2Achievements(), 0);
    EXPECT_EQ(m_Controller.getUnlockedGrade3Achievements(), 1);
    EXPECT_EQ(m_Controller.getUnlockedGrade4Achievements(), 1);
}

TEST_F(AchievementInfoList, WithoutASessionTheListIsEmptyAndTheCountersZero)
{
    m_Controller.setFilterCriterion(TAchievementInfoController::All);
    m_Controller.updateAchievementCounters();
    ASSERT_EQ(m_Controller.getAchievementList().size(), 5);

    m_Controller.connectToGameSession(nullptr);
    QSignalSpy ListChanged(&m_Controller, &TAchievementInfoController::achievementListChanged);
    m_Controller.rebuildAchievementList();
    m_Controller.updateAchievementCounters();
    EXPECT_EQ(ListChanged.count(), 1);
    EXPECT_TRUE(m_Controller.getAchievementList().isEmpty());
    EXPECT_EQ(m_Controller.getTotalRegularAchievements(), 0);
    EXPECT_EQ(m_Controller.getUnlockedSecretAchievements(), 0);
    EXPECT_EQ(m_Controller.getUnlockedGrade3Achievements(), 0);
    EXPECT_EQ(m_Controller.getAchievementPointsSum(), 0);
    EXPECT_EQ(m_Controller.getTotalSecretAchievements(), 0);
}

} // namespace
} // namespace achievementinfocontrollertest
