#pragma once

#include "cyclopedia/characterinforecords.h"
#include "game/sessioninterface/sessionparts.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it

#include <memory>
#include <vector>

namespace norva::cyclopedia
{
class TAchievementStorage;
class TCharacterInfoStorage;
}
namespace norva::game
{
class IGameSession;
}

namespace norva::cyclopedia
{

// The achievements page: the shown character's achievements, unlocked ones from the session's
// character information storage and locked ones from the static achievement table, filtered and
// sorted for QML, with the counters of unlocked achievements by kind and grade. The character
// information tab calls rebuildAchievementList and updateAchievementCounters when achievements
// arrive.
class TAchievementInfoController : public QObject
{
    Q_OBJECT

public:
    enum EAchievmentSortingCriteria
    {
        Name = 0,
        UnlockDate = 1,
        Grade = 2,
    };
    Q_ENUM(EAchievmentSortingCriteria)

    enum EAchievmentFilterCriteria
    {
        All = 0,
        Locked = 1,
        Discovered = 2,
    };
    Q_ENUM(EAchievmentFilterCriteria)

private:
    Q_PROPERTY(int totalSecretAchievements READ getTotalSecretAchievements NOTIFY achievementsChanged)
    Q_PROPERTY(int achievementPointsSum READ getAchievementPointsSum NOTIFY achievementsChanged)
    Q_PROPERTY(QList<QObject*> achievementList READ getAchievementList NOTIFY achievementListChanged)
    Q_PROPERTY(EAchievmentSortingCriteria sortingCriterion READ getSortingCriterion WRITE setSortingCriterion NOTIFY
                   sortingCriterionChanged)
    Q_PROPERTY(EAchievmentFilterCriteria filterCriterion READ getFilterCriterion WRITE setFilterCriterion NOTIFY
                   filterCriterionChanged)
    Q_PROPERTY(int totalRegularAchievements READ getTotalRegularAchievements NOTIFY totalRegularAchievementsChanged)
    Q_PROPERTY(
        int unlockedRegularAchievements READ getUnlockedRegularAchievements NOTIFY unlockedRegularAchievementsChanged)
    Q_PROPERTY(
        int unlockedSecretAchievements READ getUnlockedSecretAchievements NOTIFY unlockedSecretAchievementsChanged)
    Q_PROPERTY(
        int unlockedGrade1Achievements READ getUnlockedGrade1Achievements NOTIFY unlockedGrade1AchievementsChanged)
    Q_PROPERTY(
        int unlockedGrade2Achievements READ getUnlockedGrade2Achievements NOTIFY unlockedGrade2AchievementsChanged)
    Q_PROPERTY(
        int unlockedGrade3Achievements READ getUnlockedGrade3Achievements NOTIFY unlockedGrade3AchievementsChanged)
    Q_PROPERTY(
        int unlockedGrade4Achievements READ getUnlockedGrade4Achievements NOTIFY unlockedGrade4AchievementsChanged)

public:
    explicit TAchievementInfoController(QObject* pParent = nullptr);
    ~TAchievementInfoController() override;

    // Drops the controller's own connections first; an empty pointer leaves it without a session.
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    // Builds a new list from the session's achievements by the filter and sorting; the objects of
    // the previous list are deleted after achievementListChanged.
    void rebuildAchievementList();
    // Counts the unlocked achievements and emits every counter's signal.
    void updateAchievementCounters();
    // Empties the list (achievementListChanged, then the objects are deleted later) and sets the
    // sorting to Name and the filter to Discovered without rebuilding, each with its signal.
    void clearAchievementList();

    int getTotalSecretAchievements() const;
    int getAchievementPointsSum() const;
    const QList<QObject*>& getAchievementList() const { return m_AchievementList; }
    EAchievmentSortingCriteria getSortingCriterion() const { return m_SortingCriterion; }
    void setSortingCriterion(EAchievmentSortingCriteria Criterion);
    EAchievmentFilterCriteria getFilterCriterion() const { return m_FilterCriterion; }
    void setFilterCriterion(EAchievmentFilterCriteria Criterion);
    int getTotalRegularAchievements() const { return m_TotalRegularAchievements; }
    int getUnlockedRegularAchievements() const { return m_UnlockedRegularAchievements; }
    int getUnlockedSecretAchievements() const { return m_UnlockedSecretAchievements; }
    int getUnlockedGrade1Achievements() const { return m_UnlockedGradeAchievements[0]; }
    int getUnlockedGrade2Achievements() const { return m_UnlockedGradeAchievements[1]; }
    int getUnlockedGrade3Achievements() const { return m_UnlockedGradeAchievements[2]; }
    int getUnlockedGrade4Achievements() const { return m_UnlockedGradeAchievements[3]; }

signals:
    void achievementsChanged();
    void achievementListChanged();
    void sortingCriterionChanged();
    void filterCriterionChanged();
    void totalRegularAchievementsChanged();
    void unlockedRegularAchievementsChanged();
    void unlockedSecretAchievementsChanged();
    void unlockedGrade1AchievementsChanged();
    void unlockedGrade2AchievementsChanged();
    void unlockedGrade3AchievementsChanged();
    void unlockedGrade4AchievementsChanged();

private:
    // The session's achievement storage, or null without a session or character information.
    std::shared_ptr<const norva::cyclopedia::TAchievementStorage> achievementStorage() const;
    std::vector<norva::cyclopedia::TAchievementEntry> filteredRecords() const;

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TCharacterInfoStorage>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_Connections;
    EAchievmentSortingCriteria m_SortingCriterion = Name;
    EAchievmentFilterCriteria m_FilterCriterion = Discovered;
    QList<QObject*> m_AchievementList;
    int m_TotalRegularAchievements = 0;
    int m_UnlockedRegularAchievements = 0;
    int m_UnlockedSecretAchievements = 0;
    int m_UnlockedGradeAchievements[4] = {0, 0, 0, 0};
};

} // namespace norva::cyclopedia
