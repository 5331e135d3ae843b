#include "cyclopedia/ui/characterinfolists/achievementinfocontroller.h"

#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/characterinfolists/qmlachievement.h"
#include "game/sessioninterface/igamesession.h"

#include <algorithm>
#include <utility>

namespace norva::cyclopedia
{
namespace
{

using TEntry = norva::cyclopedia::TAchievementEntry;

std::vector<TEntry> lockedRecords(const norva::cyclopedia::TAchievementStorage& Storage)
{
    std::vector<TEntry> Records;
    for (const norva::cyclopedia::TStaticAchievement& Static : norva::cyclopedia::getStaticAchievements())
    {
        if (!Storage.containsAchievement(Static.Id))
        {
            Records.push_back(TEntry{Static.Id, 0, false, Static.Name, Static.Description, Static.Grade});
        }
    }
    return Records;
}

} // namespace

TAchievementInfoController::TAchievementInfoController(QObject* pParent)
    : QObject(pParent)
{
}

TAchievementInfoController::~TAchievementInfoController()
{
    m_Connections.disconnectAll();
    qDeleteAll(m_AchievementList);
}

void TAchievementInfoController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
}

std::shared_ptr<const norva::cyclopedia::TAchievementStorage> TAchievementInfoController::achievementStorage() const
{
    if (!m_pGameSession)
    {
        return nullptr;
    }
    const auto pInfoStorage = m_SessionParts.get<norva::cyclopedia::TCharacterInfoStorage>();
    return pInfoStorage ? pInfoStorage->achievements() : nullptr;
}

int TAchievementInfoController::getTotalSecretAchievements() const
{
    const auto pStorage = achievementStorage();
    return pStorage ? int(pStorage->getSecretAchievementTotal()) : 0;
}

int TAchievementInfoController::getAchievementPointsSum() const
{
    const auto pStorage = achievementStorage();
    return pStorage ? int(pStorage->getAchievementPoints()) : 0;
}

std::vector<TEntry> TAchievementInfoController::filteredRecords() const
{
    const auto pStorage = achievementStorage();
    if (!pStorage)
    {
        return {};
    }
    switch (m_FilterCriterion)
    {
    case Discovered:
        return pStorage->getAchievements();
    case Locked:
        return lockedRecords(*pStorage);
    case All:
    {
        std::vector<TEntry> Records = pStorage->getAchievements();
        std::vector<TEntry> Locked = lockedRecords(*pStorage);
        Records.insert(Records.end(), std::make_move_iterator(Locked.begin()), std::make_move_iterator(Locked.end()));
        return Records;
    }
    }
    return {};
}

void TAchievementInfoController::rebuildAchievementList()
{
    QList<QObject*> Previous;
    Previous.swap(m_AchievementList);

    std::vector<TEntry> Records = filteredRecords();
    switch (m_SortingCriterion)
    {
    case Name:
        std::sort(Records.begin(), Records.end(),
                  [](const TEntry& Left, const TEntry& Right) { return Left.name < Right.name; });
        break;
    case UnlockDate:
        std::sort(Records.begin(), Records.end(),
                  [](const TEntry& Left, const TEntry& Right) { return Left.unlockTime > Right.unlockTime; });
        break;
    case Grade:
        std::sort(Records.begin(), Records.end(),
                  [](const TEntry& Left, const TEntry& Right)
                  { return Left.grade != Right.grade ? Left.grade > Right.grade : Left.name < Right.name; });
        break;
    }

    for (const TEntry& Record : Records)
    {
        m_AchievementList.append(
            new TQmlAchievement(Record.name, Record.description, Record.unlockTime, Record.grade, Record.secret, this));
    }
    emit achievementListChanged();
    qDeleteAll(Previous);
}

void TAchievementInfoController::updateAchievementCounters()
{
    int TotalRegular = 0;
    int UnlockedRegular = 0;
    int UnlockedSecret = 0;
    int UnlockedGrades[4] = {0, 0, 0, 0};
    if (m_pGameSession)
    {
        TotalRegular = int(norva::cyclopedia::getStaticAchievements().size());
    }
    if (const auto pStorage = achievementStorage())
    {
        for (const TEntry& Entry : pStorage->getAchievements())
        {
            ++(Entry.secret ? UnlockedSecret : UnlockedRegular);
            if (Entry.grade >= 1 && Entry.grade <= 4)
            {
                ++UnlockedGrades[Entry.grade - 1];
            }
        }
    }

    m_TotalRegularAchievements = TotalRegular;
    emit totalRegularAchievementsChanged();
    m_UnlockedRegularAchievements = UnlockedRegular;
    emit unlockedRegularAchievementsChanged();
    m_UnlockedSecretAchievements = UnlockedSecret;
    emit unlockedSecretAchievementsChanged();
    m_UnlockedGradeAchievements[0] = UnlockedGrades[0];
    emit unlockedGrade1AchievementsChanged();
    m_UnlockedGradeAchievements[1] = UnlockedGrades[1];
    emit unlockedGrade2AchievementsChanged();
    m_UnlockedGradeAchievements[2] = UnlockedGrades[2];
    emit unlockedGrade3AchievementsChanged();
    m_UnlockedGradeAchievements[3] = UnlockedGrades[3];
    emit unlockedGrade4AchievementsChanged();
}

void TAchievementInfoController::setSortingCriterion(EAchievmentSortingCriteria Criterion)
{
    if (Criterion == m_SortingCriterion)
    {
        return;
    }
    m_SortingCriterion = Criterion;
    rebuildAchievementList();
    emit sortingCriterionChanged();
}

void TAchievementInfoController::setFilterCriterion(EAchievmentFilterCriteria Criterion)
{
    if (Criterion == m_FilterCriterion)
    {
        return;
    }
    m_FilterCriterion = Criterion;
    rebuildAchievementList();
    emit filterCriterionChanged();
}

void TAchievementInfoController::clearAchievementList()
{
    const QList<QObject*> Taken = std::exchange(m_AchievementList, {});
    emit achievementListChanged();
    for (QObject* pObject : Taken)
    {
        pObject->deleteLater();
    }
    m_SortingCriterion = Name;
    emit sortingCriterionChanged();
    m_FilterCriterion = Discovered;
    emit filterCriterionChanged();
}

} // namespace norva::cyclopedia

#include "moc_achievementinfocontroller.cpp"
