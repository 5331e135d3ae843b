#pragma once

#include "cyclopedia/monsterrace.h"
#include "prey/ui/preyracesortproxymodel.h"
#include "shared/rowwisevectorlistmodel.h"

#include <QString>

namespace norva::prey
{

// One race a prey slot offers for a choice from the bestiary.
struct TBestiarySelectionInfo
{
    norva::cyclopedia::TMonsterRaceID id = 0;
    QString name;
    // The race is hunted in one of the running hunting tasks.
    bool isHuntingTaskSelected = false;
};

// The races offered for a choice from the bestiary, one row each.
class TPreyBestiarySelectionModel : public ::shared::TRowWiseVectorListModel<TBestiarySelectionInfo>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole
    {
        IdRole = 257,
        NameRole,
        IsHuntingTaskSelectedRole
    };

    explicit TPreyBestiarySelectionModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();
};

// The offered races, those of running hunting tasks first, then by name regardless of case; a
// filter text keeps the races whose names contain it in any letter case.
class TPreyBestiarySelectionSortProxyModel : public TPreyRaceSortProxyModel
{
    Q_OBJECT

public:
    explicit TPreyBestiarySelectionSortProxyModel(QObject* pParent = nullptr);

    TPreyBestiarySelectionModel& getBestiarySelectionModel() { return m_Model; }

private:
    TPreyBestiarySelectionModel m_Model;
};

} // namespace norva::prey
