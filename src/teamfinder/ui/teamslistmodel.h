#pragma once

#include "teamfinder/teamfindertypes.h"

#include "shared/partialupdatevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <memory>

namespace norva::teamfinder
{
class TTeamfinderActivityNameResolver;
class TTeamStartTimeManager;
} // namespace norva::teamfinder

namespace norva::teamfinder
{

struct TTeamDataLess
{
    bool operator()(const norva::teamfinder::TTeamData& Left, const norva::teamfinder::TTeamData& Right) const
    {
        return Left.teamId < Right.teamId;
    }
};

struct TTeamDataEqual
{
    bool operator()(const norva::teamfinder::TTeamData& Left, const norva::teamfinder::TTeamData& Right) const
    {
        return Left == Right;
    }
};

// The teams the server lists for the player to join. Without a resolver every role answers an
// empty value.
class TTeamsListModel : public ::shared::TPartialUpdateVectorAbstractListModel<norva::teamfinder::TTeamData,
                                                                               TTeamDataLess, TTeamDataEqual>
{
    Q_OBJECT

public:
    enum Roles
    {
        TeamIdRole = Qt::UserRole + 1,
        ActivityTypeRole,
        TypeNameRole,
        NameRole,
        AliasRole,
        MinLevelRole,
        MaxLevelRole,
        LevelRangeRole,
        TeamSizeRole,
        TakenSlotsRole,
        TeamSizeStringRole,
        VocationStringRole,
        StartTimeRole,
        StartTimeStringRole,
        StartTimeDetailStringRole,
        LeaderNameRole,
        StatusRole,
        IsLeaderRole,
        StatusStringRole,
    };

    explicit TTeamsListModel(QObject* pParent = nullptr);
    ~TTeamsListModel() override;

    void setResolver(std::shared_ptr<const norva::teamfinder::TTeamfinderActivityNameResolver> pResolver);
    const QString& getOwnName() const { return m_OwnName; }
    // Re-marks the own team's row when the name changes.
    void setOwnName(const QString& Name);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::shared_ptr<const norva::teamfinder::TTeamfinderActivityNameResolver> m_pResolver;
    QString m_OwnName;
};

// The listed teams sorted by the player's status, kind, name, start and leader, filtered by what
// the player looks for.
class TTeamsListSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int numberOfTeams READ getNumberOfTeams NOTIFY numberOfTeamsChagned)
    Q_PROPERTY(QString emptyListText READ getEmptyListText NOTIFY numberOfTeamsChagned)
    Q_PROPERTY(QString filterLevel READ getFilterLevel WRITE setFilterLevel NOTIFY filterChanged)
    Q_PROPERTY(QString minTeamSize READ getMinTeamSize WRITE setMinTeamSize NOTIFY filterChanged)
    Q_PROPERTY(QString maxTeamSize READ getMaxTeamSize WRITE setMaxTeamSize NOTIFY filterChanged)
    Q_PROPERTY(bool druidWanted READ getDruidWanted WRITE setDruidWanted NOTIFY filterChanged)
    Q_PROPERTY(bool knightWanted READ getKnightWanted WRITE setKnightWanted NOTIFY filterChanged)
    Q_PROPERTY(bool paladinWanted READ getPaladinWanted WRITE setPaladinWanted NOTIFY filterChanged)
    Q_PROPERTY(bool sorcererWanted READ getSorcererWanted WRITE setSorcererWanted NOTIFY filterChanged)
    Q_PROPERTY(bool showBosses READ getShowBosses WRITE setShowBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showHunts READ getShowHunts WRITE setShowHunts NOTIFY filterChanged)
    Q_PROPERTY(bool showQuests READ getShowQuests WRITE setShowQuests NOTIFY filterChanged)
    Q_PROPERTY(bool showOther READ getShowOther WRITE setShowOther NOTIFY filterChanged)
    Q_PROPERTY(QString nameFilter READ getNameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(uint jitterTime READ getJitterTime WRITE setJitterTime NOTIFY filterChanged)
    Q_PROPERTY(QObject* startTimeManager READ getStartTimeManagerObject CONSTANT)
    // The moment the rows' start tags are measured against, in Unix seconds; 0 gives no tags.
    Q_PROPERTY(uint currentTime READ getCurrentTime NOTIFY currentTimeChanged)

public:
    explicit TTeamsListSortProxyModel(TTeamsListModel* pSource, QObject* pParent = nullptr);
    ~TTeamsListSortProxyModel() override;

    int getNumberOfTeams() const { return rowCount(); }
    // What the list says while it shows no team: that none is listed, or that the player's own
    // filters hide the listed ones. Empty while teams are shown.
    QString getEmptyListText() const;
    QString getFilterLevel() const { return getUIntFilterAsString(m_FilterLevel); }
    void setFilterLevel(const QString& Text) { setStringAsUIntFilter(Text, m_FilterLevel); }
    QString getMinTeamSize() const { return getUIntFilterAsString(m_MinTeamSize); }
    void setMinTeamSize(const QString& Text) { setStringAsUIntFilter(Text, m_MinTeamSize); }
    QString getMaxTeamSize() const { return getUIntFilterAsString(m_MaxTeamSize); }
    void setMaxTeamSize(const QString& Text) { setStringAsUIntFilter(Text, m_MaxTeamSize); }
    bool getDruidWanted() const { return m_DruidWanted; }
    void setDruidWanted(bool Wanted) { setFlag(m_DruidWanted, Wanted); }
    bool getKnightWanted() const { return m_KnightWanted; }
    void setKnightWanted(bool Wanted) { setFlag(m_KnightWanted, Wanted); }
    bool getPaladinWanted() const { return m_PaladinWanted; }
    void setPaladinWanted(bool Wanted) { setFlag(m_PaladinWanted, Wanted); }
    bool getSorcererWanted() const { return m_SorcererWanted; }
    void setSorcererWanted(bool Wanted) { setFlag(m_SorcererWanted, Wanted); }
    bool getShowBosses() const { return m_ShowBosses; }
    void setShowBosses(bool Show) { setFlag(m_ShowBosses, Show); }
    bool getShowHunts() const { return m_ShowHunts; }
    void setShowHunts(bool Show) { setFlag(m_ShowHunts, Show); }
    bool getShowQuests() const { return m_ShowQuests; }
    void setShowQuests(bool Show) { setFlag(m_ShowQuests, Show); }
    bool getShowOther() const { return m_ShowOther; }
    void setShowOther(bool Show) { setFlag(m_ShowOther, Show); }
    QString getNameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& Filter);
    uint getJitterTime() const { return m_JitterTime; }
    void setJitterTime(uint Minutes);
    norva::teamfinder::TTeamStartTimeManager* getStartTimeManager() const { return m_pStartTimeManager; }
    QObject* getStartTimeManagerObject() const;
    uint getCurrentTime() const { return m_CurrentTime; }
    void setCurrentTime(uint UnixSeconds);

    // The picture of an activity kind in the graphics resource; empty for a team without one.
    Q_INVOKABLE QString activityIconSource(uint ActivityType) const;
    // How full a team is, from 0 to 1 (more taken slots than the team has count as full); -1 when
    // the team gives no size or no taken slots, so there is nothing to fill.
    Q_INVOKABLE qreal takenSlotsFill(uint TakenSlots, uint TeamSize) const;
    // A word beside a team's start: "soon" within the hour after Now, "started" once the start
    // has passed; empty for an immediate start, a start further off, or without a moment.
    Q_INVOKABLE QString startTimeTag(uint StartTime, uint Now) const;

    // Every filter back to its start; the player's level and vocation are taken again on the
    // next showing.
    void resetFilters();
    bool isInitialisedFromPlayer() const { return m_InitialisedFromPlayer; }
    // Takes the level and vocation filters from the player, once until the next reset.
    void initialiseFromPlayer(unsigned Level, unsigned Vocation);

signals:
    void numberOfTeamsChagned();
    void filterChanged();
    void currentTimeChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private slots:
    void anouceFilterChanged();
    void anouceFilterChangedAndEmitfilterchanged();
    QString getUIntFilterAsString(uint Value) const;
    void setStringAsUIntFilter(const QString& Text, uint& Value);

private:
    void setFlag(bool& Flag, bool Value);

    uint m_FilterLevel = 0;
    uint m_MinTeamSize = 0;
    uint m_MaxTeamSize = 0;
    bool m_DruidWanted = false;
    bool m_KnightWanted = false;
    bool m_PaladinWanted = false;
    bool m_SorcererWanted = false;
    QString m_NameFilter;
    bool m_ShowBosses = true;
    bool m_ShowHunts = true;
    bool m_ShowQuests = true;
    bool m_ShowOther = true;
    uint m_JitterTime = 0;
    norva::teamfinder::TTeamStartTimeManager* m_pStartTimeManager;
    bool m_InitialisedFromPlayer = false;
    uint m_CurrentTime = 0;
};

} // namespace norva::teamfinder
