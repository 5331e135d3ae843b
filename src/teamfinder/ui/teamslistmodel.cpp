#include "teamfinder/ui/teamslistmodel.h"

#include "teamfinder/ui/teamactivitiesmodel.h"
#include "teamfinder/ui/teammembersmodel.h"
#include "protocol/enumconverters.h"
#include "shared/timeformatting.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamstarttimemanager.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace norva::teamfinder
{

namespace
{

using norva::teamfinder::TTeamData;

// Upper bounds that are not given count as this.
constexpr uint TeamFilterNoUpperBound = 99999;

// A team starting within this many seconds is about to start.
constexpr uint TeamStartsSoonSeconds = 60 * 60;

// The vocations in the order the list names them.
constexpr std::uint8_t ListedVocationOrder[] = {
    norva::teamfinder::TeamVocationDruid, norva::teamfinder::TeamVocationKnight, norva::teamfinder::TeamVocationPaladin,
    norva::teamfinder::TeamVocationSorcerer};

QString levelRangeText(std::uint16_t MinLevel, std::uint16_t MaxLevel)
{
    if (MinLevel == 0 && MaxLevel == 0)
    {
        return qtTrId("any");
    }
    if (MinLevel != 0 && MaxLevel != 0)
    {
        return QStringLiteral("%1-%2").arg(MinLevel).arg(MaxLevel);
    }
    return MinLevel != 0 ? QStringLiteral("> %1").arg(MinLevel) : QStringLiteral("< %1").arg(MaxLevel);
}

QString vocationText(const std::set<std::uint8_t>& Vocations)
{
    QStringList Names;
    for (const std::uint8_t Vocation : ListedVocationOrder)
    {
        if (Vocations.count(Vocation) != 0)
        {
            Names << norva::protocol::getVocationName(false, Vocation);
        }
    }
    if (Names.isEmpty() || Names.size() == 4)
    {
        return qtTrId("spelllist_all_vocations");
    }
    return Names.join(QStringLiteral(", "));
}

} // namespace

TTeamsListModel::TTeamsListModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TTeamsListModel::~TTeamsListModel() = default;

void TTeamsListModel::setResolver(std::shared_ptr<const norva::teamfinder::TTeamfinderActivityNameResolver> pResolver)
{
    m_pResolver = std::move(pResolver);
    if (rowCount() > 0)
    {
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    }
}

void TTeamsListModel::setOwnName(const QString& Name)
{
    if (m_OwnName != Name)
    {
        m_OwnName = Name;
        if (rowCount() > 0)
        {
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {IsLeaderRole});
        }
    }
}

QVariant TTeamsListModel::data(const QModelIndex& Index, int Role) const
{
    if (!m_pResolver || !Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
    {
        return QVariant();
    }
    const TTeamData& Team = getEntries()[static_cast<std::size_t>(Index.row())];
    const auto& Parameters = Team.parameters;
    const bool TeamSizeGiven = Parameters.teamSize != norva::teamfinder::TeamSlotsNotGiven;
    const bool TakenSlotsGiven = Parameters.freeSlots != norva::teamfinder::TeamSlotsNotGiven;
    const bool Immediately = Parameters.startTime == norva::teamfinder::TeamStartsImmediately;
    switch (Role)
    {
    case TeamIdRole:
        return Team.teamId;
    case ActivityTypeRole:
        return static_cast<uint>(Parameters.activity.kind());
    case TypeNameRole:
        return QStringLiteral("%1:").arg(norva::teamfinder::activityTypeText(Parameters.activity.kind()));
    case NameRole:
        return m_pResolver->activityName(Parameters.activity);
    case AliasRole:
        return m_pResolver->activityAlias(Parameters.activity);
    case MinLevelRole:
        return Parameters.minLevel;
    case MaxLevelRole:
        return Parameters.maxLevel;
    case LevelRangeRole:
        return levelRangeText(Parameters.minLevel, Parameters.maxLevel);
    case TeamSizeRole:
        return Parameters.teamSize;
    case TakenSlotsRole:
        return Parameters.freeSlots;
    case TeamSizeStringRole:
        // Without taken slots there is no figure to show: 65535 only says that none was given.
        if (!TakenSlotsGiven)
        {
            return QString();
        }
        return TeamSizeGiven ? QStringLiteral("%1/%2").arg(Parameters.freeSlots).arg(Parameters.teamSize)
                             : QString::number(Parameters.freeSlots);
    case VocationStringRole:
        return vocationText(Parameters.vocations);
    case StartTimeRole:
        return static_cast<uint>(Parameters.startTime);
    case StartTimeStringRole:
        return Immediately ? qtTrId("teamfinder_start_time_immediately")
                           : QLocale().toString(QDateTime::fromSecsSinceEpoch(Parameters.startTime).toLocalTime(),
                                                QStringLiteral("ddd HH:mm"));
    case StartTimeDetailStringRole:
        return Immediately ? QString()
                           : qtTrId("teamfinder_date_time_local_sever")
                                 .arg(::shared::formatDateTimeLocal(Parameters.startTime),
                                      ::shared::formatDateTimeServerTime(Parameters.startTime));
    case LeaderNameRole:
        return Team.leaderName;
    case StatusRole:
        return static_cast<int>(Team.status);
    case IsLeaderRole:
        return Team.leaderName == m_OwnName;
    case StatusStringRole:
        return teamFinderStatusText(Team.status);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TTeamsListModel::roleNames() const
{
    return {{TeamIdRole, "teamId"},
            {ActivityTypeRole, "activityType"},
            {TypeNameRole, "typeName"},
            {NameRole, "name"},
            {AliasRole, "alias"},
            {MinLevelRole, "minLevel"},
            {MaxLevelRole, "maxLevel"},
            {LevelRangeRole, "levelRange"},
            {TeamSizeRole, "teamSize"},
            {TakenSlotsRole, "takenSlots"},
            {TeamSizeStringRole, "teamSizeString"},
            {VocationStringRole, "vocationString"},
            {StartTimeRole, "startTime"},
            {StartTimeStringRole, "startTimeString"},
            {StartTimeDetailStringRole, "startTimeDetailString"},
            {LeaderNameRole, "leaderName"},
            {StatusRole, "status"},
            {IsLeaderRole, "isLeader"},
            {StatusStringRole, "statusString"}};
}

TTeamsListSortProxyModel::TTeamsListSortProxyModel(TTeamsListModel* pSource, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pStartTimeManager(new norva::teamfinder::TTeamStartTimeManager(nullptr, this))
{
    setSourceModel(pSource);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    connect(m_pStartTimeManager, &norva::teamfinder::TTeamStartTimeManager::timeChanged, this,
            &TTeamsListSortProxyModel::anouceFilterChanged);
    resetFilters();
}

TTeamsListSortProxyModel::~TTeamsListSortProxyModel() = default;

void TTeamsListSortProxyModel::setNameFilter(const QString& Filter)
{
    if (m_NameFilter != Filter)
    {
        m_NameFilter = Filter;
        anouceFilterChangedAndEmitfilterchanged();
    }
}

void TTeamsListSortProxyModel::setJitterTime(uint Minutes)
{
    if (m_JitterTime != Minutes)
    {
        m_JitterTime = Minutes;
        anouceFilterChangedAndEmitfilterchanged();
    }
}

QString TTeamsListSortProxyModel::getEmptyListText() const
{
    if (rowCount() > 0)
    {
        return QString();
    }
    return sourceModel() && sourceModel()->rowCount() > 0 ? qtTrId("teamfinder_no_teams_filtered")
                                                          : qtTrId("teamfinder_no_teams");
}

QObject* TTeamsListSortProxyModel::getStartTimeManagerObject() const
{
    return m_pStartTimeManager;
}

void TTeamsListSortProxyModel::setCurrentTime(uint UnixSeconds)
{
    if (m_CurrentTime != UnixSeconds)
    {
        m_CurrentTime = UnixSeconds;
        emit currentTimeChanged();
    }
}

QString TTeamsListSortProxyModel::activityIconSource(uint ActivityType) const
{
    switch (static_cast<norva::teamfinder::ETeamActivityKind>(ActivityType))
    {
    case norva::teamfinder::ETeamActivityKind::Boss:
        return QStringLiteral("/images/teamfinder/icon-activity-boss.png");
    case norva::teamfinder::ETeamActivityKind::Hunt:
        return QStringLiteral("/images/teamfinder/icon-activity-hunt.png");
    case norva::teamfinder::ETeamActivityKind::Quest:
        return QStringLiteral("/images/teamfinder/icon-activity-quest.png");
    case norva::teamfinder::ETeamActivityKind::Other:
        return QStringLiteral("/images/teamfinder/icon-activity-other.png");
    default:
        return QString();
    }
}

qreal TTeamsListSortProxyModel::takenSlotsFill(uint TakenSlots, uint TeamSize) const
{
    if (TakenSlots == norva::teamfinder::TeamSlotsNotGiven || TeamSize == norva::teamfinder::TeamSlotsNotGiven ||
        TeamSize == 0)
    {
        return -1;
    }
    return std::min<qreal>(1, qreal(TakenSlots) / qreal(TeamSize));
}

QString TTeamsListSortProxyModel::startTimeTag(uint StartTime, uint Now) const
{
    if (Now == 0 || StartTime <= norva::teamfinder::TeamStartsImmediately)
    {
        return QString();
    }
    if (StartTime <= Now)
    {
        return qtTrId("teamfinder_start_passed");
    }
    return StartTime - Now <= TeamStartsSoonSeconds ? qtTrId("teamfinder_start_soon") : QString();
}

void TTeamsListSortProxyModel::resetFilters()
{
    m_FilterLevel = 0;
    m_MinTeamSize = 0;
    m_MaxTeamSize = 0;
    m_DruidWanted = m_KnightWanted = m_PaladinWanted = m_SorcererWanted = false;
    m_NameFilter.clear();
    m_ShowBosses = m_ShowHunts = m_ShowQuests = m_ShowOther = true;
    m_JitterTime = 0;
    m_pStartTimeManager->setStartTime(0);
    m_pStartTimeManager->setStartImmediately(false);
    m_InitialisedFromPlayer = false;
    anouceFilterChangedAndEmitfilterchanged();
}

void TTeamsListSortProxyModel::initialiseFromPlayer(unsigned Level, unsigned Vocation)
{
    if (m_InitialisedFromPlayer)
    {
        return;
    }
    m_InitialisedFromPlayer = true;
    m_FilterLevel = Level;
    m_DruidWanted = Vocation == norva::teamfinder::TeamVocationDruid;
    m_KnightWanted = Vocation == norva::teamfinder::TeamVocationKnight;
    m_PaladinWanted = Vocation == norva::teamfinder::TeamVocationPaladin;
    m_SorcererWanted = Vocation == norva::teamfinder::TeamVocationSorcerer;
    anouceFilterChangedAndEmitfilterchanged();
}

void TTeamsListSortProxyModel::anouceFilterChanged()
{
    // Filters and sorts again.
    invalidate();
    emit numberOfTeamsChagned();
}

void TTeamsListSortProxyModel::anouceFilterChangedAndEmitfilterchanged()
{
    anouceFilterChanged();
    emit filterChanged();
}

QString TTeamsListSortProxyModel::getUIntFilterAsString(uint Value) const
{
    return Value == 0 ? QString() : QString::number(Value);
}

void TTeamsListSortProxyModel::setStringAsUIntFilter(const QString& Text, uint& Value)
{
    bool Ok = false;
    uint Parsed = Text.toUInt(&Ok, 10);
    if (!Ok)
    {
        Parsed = 0;
    }
    if (Parsed != Value)
    {
        Value = Parsed;
        anouceFilterChangedAndEmitfilterchanged();
    }
}

void TTeamsListSortProxyModel::setFlag(bool& Flag, bool Value)
{
    if (Flag != Value)
    {
        Flag = Value;
        anouceFilterChangedAndEmitfilterchanged();
    }
}

bool TTeamsListSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const int LeftRank = teamFinderStatusRank(Left.data(TTeamsListModel::StatusRole).toInt());
    const int RightRank = teamFinderStatusRank(Right.data(TTeamsListModel::StatusRole).toInt());
    if (LeftRank != RightRank)
    {
        return LeftRank < RightRank;
    }
    for (const int Role : {int(TTeamsListModel::TypeNameRole), int(TTeamsListModel::NameRole)})
    {
        const QString LeftText = Left.data(Role).toString();
        const QString RightText = Right.data(Role).toString();
        if (LeftText != RightText)
        {
            return LeftText < RightText;
        }
    }
    const uint LeftStart = Left.data(TTeamsListModel::StartTimeRole).toUInt();
    const uint RightStart = Right.data(TTeamsListModel::StartTimeRole).toUInt();
    if (LeftStart != RightStart)
    {
        return LeftStart < RightStart;
    }
    return Left.data(TTeamsListModel::LeaderNameRole).toString() <
           Right.data(TTeamsListModel::LeaderNameRole).toString();
}

bool TTeamsListSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Row = sourceModel()->index(SourceRow, 0, SourceParent);
    const auto text = [&Row](int Role) { return Row.data(Role).toString(); };

    const QString Words = text(TTeamsListModel::TypeNameRole) + QLatin1Char(' ') + text(TTeamsListModel::NameRole) +
                          QLatin1Char(' ') + text(TTeamsListModel::AliasRole) + QLatin1Char(' ') +
                          text(TTeamsListModel::LeaderNameRole);
    if (!teamFinderWordsMatch(m_NameFilter, Words))
    {
        return false;
    }

    if (m_FilterLevel != 0)
    {
        const uint MinLevel = Row.data(TTeamsListModel::MinLevelRole).toUInt();
        uint MaxLevel = Row.data(TTeamsListModel::MaxLevelRole).toUInt();
        MaxLevel = MaxLevel == 0 ? TeamFilterNoUpperBound : MaxLevel;
        if (m_FilterLevel < MinLevel || m_FilterLevel > MaxLevel)
        {
            return false;
        }
    }

    // The row's vocations as its text names them.
    const QString Vocations = text(TTeamsListModel::VocationStringRole);
    const bool AllVocations = Vocations.contains(qtTrId("spelllist_all_vocations"));
    const bool Flags[] = {m_DruidWanted, m_KnightWanted, m_PaladinWanted, m_SorcererWanted};
    bool AnyRowVocation = false;
    bool WantedRowVocation = false;
    for (std::size_t Position = 0; Position < 4; ++Position)
    {
        const bool RowHas =
            AllVocations || Vocations.contains(norva::protocol::getVocationName(false, ListedVocationOrder[Position]));
        AnyRowVocation = AnyRowVocation || RowHas;
        WantedRowVocation = WantedRowVocation || (RowHas && Flags[Position]);
    }
    const bool AnyFlag = m_DruidWanted || m_KnightWanted || m_PaladinWanted || m_SorcererWanted;
    if (AnyRowVocation && AnyFlag && !WantedRowVocation)
    {
        return false;
    }

    // A size or taken slots of 65535 was not given and is no figure to compare; without bounds
    // every team passes, those without figures too.
    if (m_MinTeamSize != 0 || m_MaxTeamSize != 0)
    {
        const uint Lowest = m_MinTeamSize;
        const uint Highest = m_MaxTeamSize == 0 ? TeamFilterNoUpperBound : m_MaxTeamSize;
        const auto fits = [Lowest, Highest](uint Figure)
        { return Figure != norva::teamfinder::TeamSlotsNotGiven && Figure >= Lowest && Figure <= Highest; };
        if (!fits(Row.data(TTeamsListModel::TeamSizeRole).toUInt()) &&
            !fits(Row.data(TTeamsListModel::TakenSlotsRole).toUInt()))
        {
            return false;
        }
    }

    const std::uint64_t Wanted = m_pStartTimeManager->getStartTime();
    const std::uint64_t StartTime = Row.data(TTeamsListModel::StartTimeRole).toUInt();
    if (Wanted == norva::teamfinder::TeamStartsImmediately && StartTime != norva::teamfinder::TeamStartsImmediately)
    {
        return false;
    }
    if (Wanted > norva::teamfinder::TeamStartsImmediately &&
        (StartTime < Wanted || StartTime > Wanted + std::uint64_t(m_JitterTime) * 60))
    {
        return false;
    }

    const auto Kind =
        static_cast<norva::teamfinder::ETeamActivityKind>(Row.data(TTeamsListModel::ActivityTypeRole).toUInt());
    return teamFinderKindShown(Kind, m_ShowBosses, m_ShowHunts, m_ShowQuests, m_ShowOther);
}

} // namespace norva::gamewindow

#include "moc_teamslistmodel.cpp"
