#include "gamewindow/actionbars/assignspelllistmodel.h"

namespace norva::gamewindow
{

TAssignSpellListModel::TAssignSpellListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

TAssignSpellListModel::~TAssignSpellListModel() = default;

QVariant TAssignSpellListModel::data(const QModelIndex& Index, int Role) const
{
    const norva::game::ESpell* pSpell = valueAt(Index);
    if (!pSpell)
    {
        return {};
    }
    const auto Found = norva::game::getSpellTable().find(*pSpell);
    if (Found == norva::game::getSpellTable().end())
    {
        return {};
    }
    switch (Role)
    {
    case SpellRole:
        return static_cast<int>(*pSpell);
    case NameRole:
        return Found->second.name;
    case FormulaRole:
        return Found->second.formula;
    default:
        return {};
    }
}

QHash<int, QByteArray> TAssignSpellListModel::roleNames() const
{
    return {{SpellRole, "spell"}, {NameRole, "name"}, {FormulaRole, "formula"}};
}

} // namespace norva::gamewindow

#include "moc_assignspelllistmodel.cpp"
