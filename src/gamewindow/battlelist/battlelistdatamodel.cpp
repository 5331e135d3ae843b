#include "gamewindow/battlelist/battlelistdatamodel.h"

#include "appearances/appearancetype.h"
#include "appearances/customizableoutfitappearanceinstancespritesequence.h"
#include "appearances/outfitappearanceinstance.h"
#include "shared/colorpalette.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace norva::gamewindow
{

namespace
{

using norva::creatures::TBattleListDrawCommand;

// The configuration of a customisable outfit; none for any other instance or without outfit.
std::optional<norva::appearances::TOutfitConfiguration> outfitConfiguration(const TBattleListDrawCommand& Entry)
{
    if (Entry.pOutfit)
    {
        if (const auto pSequence =
                std::dynamic_pointer_cast<norva::appearances::TCustomizableOutfitAppearanceInstanceSpriteSequence>(
                    Entry.pOutfit->getSpriteSequence()))
        {
            return pSequence->getOutfitConfiguration();
        }
    }
    return std::nullopt;
}

// A colour of a customisable outfit; black for any other.
QColor outfitColor(const std::optional<norva::appearances::TOutfitConfiguration>& Configuration,
                   std::uint8_t norva::appearances::TOutfitConfiguration::*Color)
{
    return Configuration ? ::shared::outfitColorFromIndex((*Configuration).*Color) : QColor(Qt::black);
}

bool outfitAddon(const std::optional<norva::appearances::TOutfitConfiguration>& Configuration,
                 bool norva::appearances::TOutfitConfiguration::*Addon)
{
    return Configuration && (*Configuration).*Addon;
}

using TOutfitConfiguration = norva::appearances::TOutfitConfiguration;

// The outfit's appearance type id; 0 without outfit.
uint outfitTypeId(const TBattleListDrawCommand& Entry)
{
    return Entry.pOutfit ? uint(Entry.pOutfit->getAppearanceType().getId()) : 0u;
}

} // namespace

TBattleListDataModel::TBattleListDataModel(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TBattleListDataModel::~TBattleListDataModel() = default;

int TBattleListDataModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Entries.size());
}

QHash<int, QByteArray> TBattleListDataModel::roleNames() const
{
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    const QHash<int, QByteArray> Own = {
        {CreatureIdRole, "creatureID"},
        {CreatureNameRole, "creatureName"},
        {HealthProgressbarPercentRole, "healthProgressbarPercent"},
        {HealthProgressbarColorRole, "healthProgressbarColor"},
        {ManaProgressbarPercentRole, "manaProgressbarPercent"},
        {ShowManaRole, "showMana"},
        {FrameColorsOuterToInnerRole, "frameColorsOuterToInner"},
        {StatusIconsRole, "statusIcons"},
        {CreatureOutfitIdRole, "creatureOutfitId"},
        {CreatureHeadColorRole, "creatureHeadColor"},
        {CreatureTorsoColorRole, "creatureTorsoColor"},
        {CreatureLegsColorRole, "creatureLegsColor"},
        {CreatureDetailColorRole, "creatureDetailColor"},
        {CreatureFirstAddOnRole, "creatureFirstAddOn"},
        {CreatureSecondAddOnRole, "creatureSecondAddOn"},
        {TutorialMarkerIdRole, "tutorialMarkerID"},
        {CreatureBecomesVisibleOrderRole, "creatureBecomesVisibleOrder"},
        {DistanceToPlayerRole, "distanceToPlayer"},
        {IsTemporarySelectedRole, "isTemporarySelected"},
        {IsInViewportRole, "isInViewport"},
        {IsInSharedXPDistanceRole, "isInSharedXPDistance"},
        {IsFiendishMonsterRole, "isFiendishMonster"},
        {PlayerVocationRole, "playerVocation"},
    };
    Names.insert(Own);
    return Names;
}

QVariant TBattleListDataModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
    {
        return {};
    }
    return roleValue(m_Entries[static_cast<std::size_t>(Index.row())], Role);
}

QVariant TBattleListDataModel::roleValue(const TBattleListDrawCommand& Entry, int Role)
{
    switch (Role)
    {
    case CreatureIdRole:
        return QVariant::fromValue<uint>(Entry.creatureId);
    case CreatureNameRole:
        return Entry.name;
    case HealthProgressbarPercentRole:
        return Entry.healthFraction;
    case HealthProgressbarColorRole:
        return Entry.healthColor;
    case ManaProgressbarPercentRole:
        return Entry.manaFraction;
    case ShowManaRole:
        return Entry.showMana;
    case FrameColorsOuterToInnerRole:
        return Entry.frameColorNames;
    case StatusIconsRole:
        return Entry.statusIcons;
    case CreatureOutfitIdRole:
        return QVariant::fromValue<uint>(outfitTypeId(Entry));
    case CreatureHeadColorRole:
        return outfitColor(outfitConfiguration(Entry), &TOutfitConfiguration::headColor);
    case CreatureTorsoColorRole:
        return outfitColor(outfitConfiguration(Entry), &TOutfitConfiguration::torsoColor);
    case CreatureLegsColorRole:
        return outfitColor(outfitConfiguration(Entry), &TOutfitConfiguration::legsColor);
    case CreatureDetailColorRole:
        return outfitColor(outfitConfiguration(Entry), &TOutfitConfiguration::detailColor);
    case CreatureFirstAddOnRole:
        return outfitAddon(outfitConfiguration(Entry), &TOutfitConfiguration::firstAddon);
    case CreatureSecondAddOnRole:
        return outfitAddon(outfitConfiguration(Entry), &TOutfitConfiguration::secondAddon);
    case TutorialMarkerIdRole:
        return Entry.tutorialMarkerId;
    case CreatureBecomesVisibleOrderRole:
        return QVariant::fromValue<uint>(Entry.becomesVisibleOrder);
    case DistanceToPlayerRole:
        return QVariant::fromValue<uint>(Entry.distance);
    case IsTemporarySelectedRole:
        return Entry.isTemporarySelected;
    case IsInViewportRole:
        return Entry.isInViewport;
    case IsInSharedXPDistanceRole:
        return Entry.isInSharedXPDistance;
    case IsFiendishMonsterRole:
        return Entry.isFiendish;
    case PlayerVocationRole:
        return int(Entry.vocation);
    default:
        return {};
    }
}

QVector<int> TBattleListDataModel::changedRoles(const TBattleListDrawCommand& Old, const TBattleListDrawCommand& New)
{
    QVector<int> Roles;
    const auto add = [&Roles](bool Differs, int Role)
    {
        if (Differs)
        {
            Roles.append(Role);
        }
    };
    add(Old.creatureId != New.creatureId, CreatureIdRole);
    add(Old.name != New.name, CreatureNameRole);
    add(Old.isTemporarySelected != New.isTemporarySelected, IsTemporarySelectedRole);
    if (Old.healthFraction != New.healthFraction)
    {
        // The colour follows the fraction.
        Roles.append(HealthProgressbarPercentRole);
        Roles.append(HealthProgressbarColorRole);
    }
    add(Old.manaFraction != New.manaFraction, ManaProgressbarPercentRole);
    add(Old.showMana != New.showMana, ShowManaRole);
    add(Old.frameColors != New.frameColors, FrameColorsOuterToInnerRole);
    add(Old.stateFlags != New.stateFlags, StatusIconsRole);
    add(outfitTypeId(Old) != outfitTypeId(New), CreatureOutfitIdRole);
    const auto OldOutfit = outfitConfiguration(Old);
    const auto NewOutfit = outfitConfiguration(New);
    const auto colorDiffers = [&](std::uint8_t TOutfitConfiguration::*Color)
    { return outfitColor(OldOutfit, Color) != outfitColor(NewOutfit, Color); };
    const auto addonDiffers = [&](bool TOutfitConfiguration::*Addon)
    { return outfitAddon(OldOutfit, Addon) != outfitAddon(NewOutfit, Addon); };
    add(colorDiffers(&TOutfitConfiguration::headColor), CreatureHeadColorRole);
    add(colorDiffers(&TOutfitConfiguration::torsoColor), CreatureTorsoColorRole);
    add(colorDiffers(&TOutfitConfiguration::legsColor), CreatureLegsColorRole);
    add(colorDiffers(&TOutfitConfiguration::detailColor), CreatureDetailColorRole);
    add(addonDiffers(&TOutfitConfiguration::firstAddon), CreatureFirstAddOnRole);
    add(addonDiffers(&TOutfitConfiguration::secondAddon), CreatureSecondAddOnRole);
    add(Old.tutorialMarkerId != New.tutorialMarkerId, TutorialMarkerIdRole);
    add(Old.becomesVisibleOrder != New.becomesVisibleOrder, CreatureBecomesVisibleOrderRole);
    add(Old.distance != New.distance, DistanceToPlayerRole);
    add(Old.isInViewport != New.isInViewport, IsInViewportRole);
    add(Old.isInSharedXPDistance != New.isInSharedXPDistance, IsInSharedXPDistanceRole);
    add(Old.isFiendish != New.isFiendish, IsFiendishMonsterRole);
    add(Old.vocation != New.vocation, PlayerVocationRole);
    return Roles;
}

void TBattleListDataModel::updateFromDrawCommands(std::vector<TBattleListDrawCommand> Entries)
{
    // The new entries may come in any order; a creature id listed twice keeps its first entry.
    std::stable_sort(Entries.begin(), Entries.end(),
                     [](const TBattleListDrawCommand& Left, const TBattleListDrawCommand& Right)
                     { return Left.creatureId < Right.creatureId; });
    Entries.erase(std::unique(Entries.begin(), Entries.end(),
                              [](const TBattleListDrawCommand& Left, const TBattleListDrawCommand& Right)
                              { return Left.creatureId == Right.creatureId; }),
                  Entries.end());

    std::size_t Row = 0;
    for (TBattleListDrawCommand& Entry : Entries)
    {
        while (Row < m_Entries.size() && m_Entries[Row].creatureId < Entry.creatureId)
        {
            beginRemoveRows({}, int(Row), int(Row));
            m_Entries.erase(m_Entries.begin() + long(Row));
            endRemoveRows();
        }
        if (Row < m_Entries.size() && m_Entries[Row].creatureId == Entry.creatureId)
        {
            if (m_Entries[Row] != Entry)
            {
                const QVector<int> Roles = changedRoles(m_Entries[Row], Entry);
                m_Entries[Row] = std::move(Entry);
                if (!Roles.isEmpty())
                {
                    const QModelIndex Changed = index(int(Row));
                    emit dataChanged(Changed, Changed, Roles);
                }
            }
        }
        else
        {
            beginInsertRows({}, int(Row), int(Row));
            m_Entries.insert(m_Entries.begin() + long(Row), std::move(Entry));
            endInsertRows();
        }
        ++Row;
    }
    if (Row < m_Entries.size())
    {
        beginRemoveRows({}, int(Row), int(m_Entries.size() - 1));
        m_Entries.erase(m_Entries.begin() + long(Row), m_Entries.end());
        endRemoveRows();
    }
}

} // namespace norva::gamewindow

#include "moc_battlelistdatamodel.cpp"
