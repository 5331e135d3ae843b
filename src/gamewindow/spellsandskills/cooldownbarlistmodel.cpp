#include "gamewindow/spellsandskills/cooldownbarlistmodel.h"

namespace norva::gamewindow
{

TCooldownBarListModel::TCooldownBarListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TCooldownBarListModel::~TCooldownBarListModel() = default;

QVariant TCooldownBarListModel::data(const QModelIndex& Index, int Role) const
{
    const TCooldownBarEntry* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case SourceURLRole:
        return pEntry->sourceURL;
    case RemainingDurationMillisecondsRole:
        return pEntry->remainingDurationMilliseconds;
    case TotalDurationMillisecondsRole:
        return pEntry->totalDurationMilliseconds;
    case TooltipRole:
        return pEntry->tooltip;
    default:
        return {};
    }
}

QHash<int, QByteArray> TCooldownBarListModel::roleNames() const
{
    return {{SourceURLRole, "sourceURL"},
            {RemainingDurationMillisecondsRole, "remainingDurationMilliseconds"},
            {TotalDurationMillisecondsRole, "totalDurationMilliseconds"},
            {TooltipRole, "tooltip"}};
}

} // namespace norva::gamewindow

#include "moc_cooldownbarlistmodel.cpp"
