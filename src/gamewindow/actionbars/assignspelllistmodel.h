#pragma once

#include "game/spells/spelltable.h"
#include "shared/simplevectorabstractlistmodel.h"

namespace norva::gamewindow
{

// The spells the spell assignment dialog lists, in table order: each row the spell's number, its
// name and its words as the spell table has them.
class TAssignSpellListModel : public ::shared::TSimpleVectorAbstractListModel<norva::game::ESpell>
{
    Q_OBJECT

public:
    enum ERole
    {
        SpellRole = Qt::UserRole + 1,
        NameRole,
        FormulaRole,
    };

    explicit TAssignSpellListModel(QObject* pParent = nullptr);
    ~TAssignSpellListModel() override;

    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::gamewindow
