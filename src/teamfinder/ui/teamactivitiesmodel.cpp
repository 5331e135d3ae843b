#include "teamfinder/ui/teamactivitiesmodel.h"

namespace norva::teamfinder
{

using norva::teamfinder::ETeamActivityKind;

bool teamFinderWordsMatch(const QString& Filter, const QString& Text)
{
    const QStringList Words = Filter.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(Words.begin(), Words.end(),
                       [&Text](const QString& Word) { return Text.contains(Word, Qt::CaseInsensitive); });
}

bool teamFinderKindShown(ETeamActivityKind Kind, bool Bosses, bool Hunts, bool Quests, bool Other)
{
    switch (Kind)
    {
    case ETeamActivityKind::Boss:
        return Bosses;
    case ETeamActivityKind::Hunt:
        return Hunts;
    case ETeamActivityKind::Quest:
        return Quests;
    case ETeamActivityKind::Other:
        return Other;
    default:
        return true;
    }
}

TActivitiesModel::TActivitiesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel<TActivity>(pParent)
{
}

TActivitiesModel::~TActivitiesModel() = default;

QVariant TActivitiesModel::data(const QModelIndex& Index, int Role) const
{
    const TActivity* pActivity = valueAt(Index);
    if (!pActivity)
    {
        return QVariant();
    }
    switch (Role)
    {
    case TypeRole:
        return static_cast<int>(pActivity->activity.kind());
    case TypeNameRole:
        return QStringLiteral("%1:").arg(pActivity->typeText);
    case NameRole:
        return pActivity->name;
    case AliasRole:
        return pActivity->alias;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TActivitiesModel::roleNames() const
{
    return {{TypeRole, "type"}, {TypeNameRole, "typeName"}, {NameRole, "name"}, {AliasRole, "alias"}};
}

TActivitiesSortProxyModel::TActivitiesSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TActivitiesSortProxyModel::~TActivitiesSortProxyModel() = default;

void TActivitiesSortProxyModel::setNameFilter(const QString& Filter)
{
    if (m_NameFilter != Filter)
    {
        m_NameFilter = Filter;
        refilter();
    }
}

void TActivitiesSortProxyModel::setShowBosses(bool Show)
{
    setFlag(m_ShowBosses, Show);
}

void TActivitiesSortProxyModel::setShowHunts(bool Show)
{
    setFlag(m_ShowHunts, Show);
}

void TActivitiesSortProxyModel::setShowQuests(bool Show)
{
    setFlag(m_ShowQuests, Show);
}

void TActivitiesSortProxyModel::setShowOther(bool Show)
{
    setFlag(m_ShowOther, Show);
}

void TActivitiesSortProxyModel::setFlag(bool& Flag, bool Value)
{
    if (Flag != Value)
    {
        Flag = Value;
        refilter();
    }
}

void TActivitiesSortProxyModel::refilter()
{
    // Filters and sorts again.
    invalidate();
    emit filterChanged();
}

bool TActivitiesSortProxyModel::lessThan(const QModelIndex& Left, const QModelIndex& Right) const
{
    const QString LeftType = Left.data(TActivitiesModel::TypeNameRole).toString();
    const QString RightType = Right.data(TActivitiesModel::TypeNameRole).toString();
    if (LeftType != RightType)
    {
        return LeftType < RightType;
    }
    return Left.data(TActivitiesModel::NameRole).toString() < Right.data(TActivitiesModel::NameRole).toString();
}

bool TActivitiesSortProxyModel::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    const QModelIndex Row = sourceModel()->index(SourceRow, 0, SourceParent);
    const QString Text = Row.data(TActivitiesModel::TypeNameRole).toString() + QLatin1Char(' ') +
                         Row.data(TActivitiesModel::NameRole).toString() + QLatin1Char(' ') +
                         Row.data(TActivitiesModel::AliasRole).toString();
    if (!teamFinderWordsMatch(m_NameFilter, Text))
    {
        return false;
    }
    const auto Kind = static_cast<ETeamActivityKind>(Row.data(TActivitiesModel::TypeRole).toInt());
    return teamFinderKindShown(Kind, m_ShowBosses, m_ShowHunts, m_ShowQuests, m_ShowOther);
}

} // namespace norva::gamewindow

#include "moc_teamactivitiesmodel.cpp"
