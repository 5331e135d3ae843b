#pragma once

#include "creatures/battlelist/battlelistdrawcommand.h"

#include <QAbstractListModel>

#include <vector>

namespace norva::gamewindow
{

// The one list of battle-list entries that every open battle list shows through its own sort and
// filter proxy. Rows stay in ascending creature id; an update applies the difference row by row.
class TBattleListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        CreatureIdRole = Qt::UserRole + 1,
        CreatureNameRole,
        HealthProgressbarPercentRole,
        HealthProgressbarColorRole,
        ManaProgressbarPercentRole,
        ShowManaRole,
        FrameColorsOuterToInnerRole,
        StatusIconsRole,
        CreatureOutfitIdRole,
        CreatureHeadColorRole,
        CreatureTorsoColorRole,
        CreatureLegsColorRole,
        CreatureDetailColorRole,
        CreatureFirstAddOnRole,
        CreatureSecondAddOnRole,
        TutorialMarkerIdRole,
        CreatureBecomesVisibleOrderRole,
        DistanceToPlayerRole,
        IsTemporarySelectedRole,
        IsInViewportRole,
        IsInSharedXPDistanceRole,
        IsFiendishMonsterRole,
        PlayerVocationRole,
    };

    explicit TBattleListDataModel(QObject* pParent = nullptr);
    ~TBattleListDataModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Orders the entries by creature id and merges them into the rows: each gone id is removed on
    // its own (the rows after the last new entry together), each new one inserted at its place,
    // and a changed entry takes all new values and reports the roles that changed.
    void updateFromDrawCommands(std::vector<norva::creatures::TBattleListDrawCommand> Entries);

    const std::vector<norva::creatures::TBattleListDrawCommand>& getEntries() const { return m_Entries; }

private:
    // The roles whose values differ between two entries of one creature, in the order in which
    // the model reports them.
    static QVector<int> changedRoles(const norva::creatures::TBattleListDrawCommand& Old,
                                     const norva::creatures::TBattleListDrawCommand& New);
    static QVariant roleValue(const norva::creatures::TBattleListDrawCommand& Entry, int Role);

    std::vector<norva::creatures::TBattleListDrawCommand> m_Entries;
};

} // namespace norva::gamewindow
