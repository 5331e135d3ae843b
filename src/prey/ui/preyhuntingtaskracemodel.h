#pragma once

#include "prey/preyhuntingtaskdata.h"
#include "prey/ui/preyracesortproxymodel.h"
#include "shared/rowwisevectorlistmodel.h"

#include <QString>

namespace norva::prey
{

// The races of one hunting-task slot, one row each, with the kills and tokens of the lowest
// (1) and highest (5) reward rating. A race without these ratings shows 0 for them.
class TPreyHuntingTaskRaceInfoModel : public ::shared::TRowWiseVectorListModel<norva::prey::TPreyHuntingTaskRaceInfo>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        IdRole = 257,
        NameRole,
        SmallHuntAmountRole,
        BigHuntAmountRole,
        SmallHuntAmountMinimumRewardRole,
        BigHuntAmountMinimumRewardRole,
        SmallHuntAmountMaximumRewardRole,
        BigHuntAmountMaximumRewardRole,
        BigHuntAmountUnlockedRole,
        IsPreySelectedRole
    };

    explicit TPreyHuntingTaskRaceInfoModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

// A slot's races, those that are active prey monsters first, then by name regardless of case; a
// filter text keeps the races whose names contain it in any letter case.
class TPreyHuntingTaskRaceInfoSortProxyModel : public TPreyRaceSortProxyModel
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskRaceInfoSortProxyModel(QObject* pParent = nullptr);

    TPreyHuntingTaskRaceInfoModel& getRaceInfoModel() { return m_Model; }

private:
    TPreyHuntingTaskRaceInfoModel m_Model;
};

} // namespace norva::prey
