#pragma once

#include <QAbstractListModel>

namespace norva::gamewindow
{

// One row per spell of the spell table, in ascending spell id order, with the spell's data as
// texts and numbers for the spell list and the spell assignment dialog.
class TSpellListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        FormulaRawRole,
        ParameterHintsRole,
        GroupsRole,
        GroupPrimaryRole,
        GroupSecondaryRole,
        IconUrlRole,
        IconIndexRole,
        GoldPriceRole,
        TypeRole,
        DamageTypeRole,
        MinimumCasterLevelRole,
        PremiumOnlyRole,
        AllowedVocationsRole,
        ManaCostRole,
        SoulPointsCostRole,
        CooldownsRole,
        CooldownRole,
        CooldownPrimaryGroupRole,
        CooldownSecondaryGroupRole,
        CastPossibleRole,
    };

    explicit TSpellListDataModel(QObject* pParent = nullptr);
    ~TSpellListDataModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::gamewindow
