#pragma once

#include "cyclopedia/bestiarytrackerentry.h"
#include "shared/partialupdatevectorabstractlistmodel.h"

#include <QHash>
#include <QVariant>

namespace norva::cyclopedia
{

struct TBestiaryTrackerEntryLess
{
    bool operator()(const norva::cyclopedia::TBestiaryTrackerEntry& Left,
                    const norva::cyclopedia::TBestiaryTrackerEntry& Right) const
    {
        return Left.raceId < Right.raceId;
    }
};

struct TBestiaryTrackerEntryEqual
{
    bool operator()(const norva::cyclopedia::TBestiaryTrackerEntry& Left,
                    const norva::cyclopedia::TBestiaryTrackerEntry& Right) const
    {
        return Left == Right;
    }
};

// The tracked races of the bestiary tracker, one row per race: a new list updates the rows of
// races that stay in place, removes the races that went and inserts the new ones.
class TBestiaryTrackerModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<norva::cyclopedia::TBestiaryTrackerEntry,
                                                             TBestiaryTrackerEntryLess, TBestiaryTrackerEntryEqual>
{
    Q_OBJECT

public:
    enum Roles
    {
        RaceIdRole = Qt::UserRole + 1,
        NameRole,
        CurrentKillsRole,
        KillsForDetails1Role,
        KillsForDetails2Role,
        KillsForDetails3Role,
        CompletionPercentRole,
        RemainingKillsRole,
        IsFullyUnlockedRole,
    };

    explicit TBestiaryTrackerModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Kills over the third stage's count (over 1 when that count is 0 or 1); not clamped.
    static float completionPercent(const norva::cyclopedia::TBestiaryTrackerEntry& Entry);
    static int remainingKills(const norva::cyclopedia::TBestiaryTrackerEntry& Entry);
};

} // namespace norva::cyclopedia
