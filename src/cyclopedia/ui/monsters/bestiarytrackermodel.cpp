#include "cyclopedia/ui/monsters/bestiarytrackermodel.h"

#include <algorithm>

namespace norva::cyclopedia
{

TBestiaryTrackerModel::TBestiaryTrackerModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

float TBestiaryTrackerModel::completionPercent(const norva::cyclopedia::TBestiaryTrackerEntry& Entry)
{
    const float Needed = Entry.killsForDetails3 <= 1 ? 1.0f : float(Entry.killsForDetails3);
    return float(Entry.currentKills) / Needed;
}

int TBestiaryTrackerModel::remainingKills(const norva::cyclopedia::TBestiaryTrackerEntry& Entry)
{
    return int(std::max<qint64>(0, qint64(Entry.killsForDetails3) - qint64(Entry.currentKills)));
}

QVariant TBestiaryTrackerModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pEntry = entryAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case RaceIdRole:
        return int(pEntry->raceId);
    case NameRole:
        return pEntry->name;
    case CurrentKillsRole:
        return uint(pEntry->currentKills);
    case KillsForDetails1Role:
        return int(pEntry->killsForDetails1);
    case KillsForDetails2Role:
        return int(pEntry->killsForDetails2);
    case KillsForDetails3Role:
        return int(pEntry->killsForDetails3);
    case CompletionPercentRole:
        return completionPercent(*pEntry);
    case RemainingKillsRole:
        return remainingKills(*pEntry);
    case IsFullyUnlockedRole:
        return pEntry->isFullyUnlocked;
    default:
        return {};
    }
}

QHash<int, QByteArray> TBestiaryTrackerModel::roleNames() const
{
    return {
        {RaceIdRole, "raceID"},
        {NameRole, "name"},
        {CurrentKillsRole, "currentKills"},
        {KillsForDetails1Role, "killsForDetails1"},
        {KillsForDetails2Role, "killsForDetails2"},
        {KillsForDetails3Role, "killsForDetails3"},
        {CompletionPercentRole, "completionPercent"},
        {RemainingKillsRole, "remainingKills"},
        {IsFullyUnlockedRole, "isFullyUnlocked"},
    };
}

} // namespace norva::cyclopedia

#include "moc_bestiarytrackermodel.cpp"
