#include "gamewindow/spellsandskills/spelllistdatamodel.h"

#include "game/spells/spelltable.h"
#include "protocol/enumconverters.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"
#include "shared/timeformatting.h"

#include <QStringList>

#include <iterator>

namespace norva::gamewindow
{

namespace
{

QString groupName(uint8_t Group)
{
    return Group == 0 ? QString() : norva::protocol::getSpellGroupName(Group);
}

QString durationText(int64_t Milliseconds)
{
    return ::shared::formatMinutesAndSecondsShort(Milliseconds / 1000);
}

QString vocationsText(const norva::game::TVocationSet& Vocations)
{
    if (Vocations.size() == 4)
    {
        return qtTrId("all");
    }
    if (Vocations.empty())
    {
        return qtTrId("none");
    }
    QStringList Names;
    // Druids first, then knights, paladins and sorcerers.
    for (const uint8_t Vocation : {uint8_t(4), uint8_t(1), uint8_t(2), uint8_t(3)})
    {
        if (Vocations.count(Vocation) != 0)
        {
            Names.append(norva::protocol::getVocationName(false, Vocation));
        }
    }
    return Names.join(QStringLiteral(", "));
}

QVariant spellData(const norva::game::TSpellInfo& Spell, int Role)
{
    using Model = TSpellListDataModel;
    switch (Role)
    {
    case Model::EnumIdRole:
        return static_cast<uint>(Spell.spell);
    case Model::NameRole:
        return Spell.name;
    case Model::FormulaRawRole:
        return Spell.formula;
    case Model::ParameterHintsRole:
        return Spell.parameterHints;
    case Model::GroupsRole:
    {
        QStringList Groups;
        if (Spell.groupPrimary != 0)
        {
            Groups.append(groupName(Spell.groupPrimary));
        }
        if (Spell.groupSecondary != 0)
        {
            Groups.append(groupName(Spell.groupSecondary));
        }
        return Groups.isEmpty() ? qtTrId("none") : Groups.join(QStringLiteral(", "));
    }
    case Model::GroupPrimaryRole:
        return groupName(Spell.groupPrimary);
    case Model::GroupSecondaryRole:
        return groupName(Spell.groupSecondary);
    case Model::IconUrlRole:
        return ::shared::spellIconImageSource(Spell.iconIndex);
    case Model::IconIndexRole:
        return static_cast<int>(Spell.iconIndex);
    case Model::GoldPriceRole:
        return static_cast<uint>(Spell.goldPrice);
    case Model::TypeRole:
        if (Spell.type == norva::game::SPELL_TYPE_INSTANT)
        {
            return qtTrId("spelllist_spell_type_instant");
        }
        if (Spell.type == norva::game::SPELL_TYPE_RUNE)
        {
            return qtTrId("spelllist_spell_type_rune");
        }
        return QString();
    case Model::DamageTypeRole:
        return Spell.damageType ? ::shared::damageTypeText(static_cast<unsigned>(*Spell.damageType))
                                : qtTrId("spelllist_label_damage_type_none");
    case Model::MinimumCasterLevelRole:
        return static_cast<int>(Spell.minimumCasterLevel);
    case Model::PremiumOnlyRole:
        return Spell.premiumOnly ? qtTrId("yes") : qtTrId("no");
    case Model::AllowedVocationsRole:
        return vocationsText(Spell.allowedVocations);
    case Model::ManaCostRole:
        return static_cast<int>(Spell.manaCost);
    case Model::SoulPointsCostRole:
        return static_cast<int>(Spell.soulPointsCost);
    case Model::CooldownsRole:
    {
        QStringList Texts{durationText(Spell.cooldown)};
        if (Spell.groupPrimary != 0)
        {
            Texts.append(durationText(Spell.cooldownPrimaryGroup));
        }
        if (Spell.groupSecondary != 0)
        {
            Texts.append(durationText(Spell.cooldownSecondaryGroup));
        }
        return Texts.join(QStringLiteral(" / "));
    }
    case Model::CooldownRole:
        return durationText(Spell.cooldown);
    case Model::CooldownPrimaryGroupRole:
        return durationText(Spell.cooldownPrimaryGroup);
    case Model::CooldownSecondaryGroupRole:
        return durationText(Spell.cooldownSecondaryGroup);
    case Model::CastPossibleRole:
        return true;
    default:
        return QVariant();
    }
}

} // namespace

TSpellListDataModel::TSpellListDataModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TSpellListDataModel::~TSpellListDataModel() = default;

int TSpellListDataModel::rowCount(const QModelIndex& Parent) const
{
    Q_UNUSED(Parent);
    return static_cast<int>(norva::game::getSpellTable().size());
}

QVariant TSpellListDataModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
    {
        return QVariant();
    }
    const auto& Table = norva::game::getSpellTable();
    return spellData(std::next(Table.begin(), Index.row())->second, Role);
}

QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    const QHash<int, QByteArray> Own{
        {EnumIdRole, "enumId"},
        {NameRole, "name"},
        {FormulaRawRole, "formulaRaw"},
        {ParameterHintsRole, "parameterHints"},
        {GroupsRole, "groups"},
        {GroupPrimaryRole, "groupPrimary"},
        {GroupSecondaryRole, "groupSecondary"},
        {IconUrlRole, "iconUrl"},
        {IconIndexRole, "iconIndex"},
        {GoldPriceRole, "goldPrice"},
        {TypeRole, "type"},
        {DamageTypeRole, "damagetype"},
        {MinimumCasterLevelRole, "minimumCasterLevel"},
        {PremiumOnlyRole, "premiumOnly"},
        {AllowedVocationsRole, "allowedVocations"},
        {ManaCostRole, "manaCost"},
        {SoulPointsCostRole, "soulPointsCost"},
        {CooldownsRole, "cooldowns"},
        {CooldownRole, "cooldown"},
        {CooldownPrimaryGroupRole, "cooldownPrimaryGroup"},
        {CooldownSecondaryGroupRole, "cooldownSecondaryGroup"},
        {CastPossibleRole, "castPossible"},
    };
    Names.insert(Own);
    return Names;
}

} // namespace norva::gamewindow

#include "moc_spelllistdatamodel.cpp"
