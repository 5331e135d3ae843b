#include "gamewindow/battlelist/battlelistdatamodel.h"

#include "appearances/appearancetype.h"
#include "appearances/customizableoutfitappearanceinstancespritesequence.h"
#include "appearances/outfitappearanceinstance.h"
#include "shared/colorpalette.h"

#include <algorithm>

namespace norva::gamewindow
{

namespace
{

using norva::creatures::TBattleListDrawCommand;

// The configuration of a customisable outfit; the default for any other.
norva::appearances::TOutfitConfiguration outfitConfiguration(const TBattleListDrawCommand& Entry)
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
    return {};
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
    return {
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
        return Entry.pOutfit ? int(Entry.pOutfit->getAppearanceType().getId()) : 0;
    case CreatureHeadColorRole:
        return ::shared::outfitColorFromIndex(outfitConfiguration(Entry).headColor);
    case CreatureTorsoColorRole:
        return ::shared::outfitColorFromIndex(outfitConfiguration(Entry).torsoColor);
    case CreatureLegsColorRole:
        return ::shared::outfitColorFromIndex(outfitConfiguration(Entry).legsColor);
    case CreatureDetailColorRole:
        return ::shared::outfitColorFromIndex(outfitConfiguration(Entry).detailColor);
    case CreatureFirstAddOnRole:
        return outfitConfiguration(Entry).firstAddon;
    case CreatureSecondAddOnRole:
        return outfitConfiguration(Entry).secondAddon;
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
    for (int Role = CreatureIdRole; Role <= PlayerVocationRole; ++Role)
    {
        if (roleValue(Old, Role) != roleValue(New, Role))
        {
            Roles.append(Role);
        }
    }
    return Roles;
}

void TBattleListDataModel::update(std::vector<TBattleListDrawCommand> Entries)
{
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
        // Rows before the entry's id are gone.
        std::size_t End = Row;
        while (End < m_Entries.size() && m_Entries[End].creatureId < Entry.creatureId)
        {
            ++End;
        }
        if (End > Row)
        {
            beginRemoveRows({}, int(Row), int(End - 1));
            m_Entries.erase(m_Entries.begin() + long(Row), m_Entries.begin() + long(End));
            endRemoveRows();
        }
        if (Row < m_Entries.size() && m_Entries[Row].creatureId == Entry.creatureId)
        {
            if (m_Entries[Row] != Entry)
            {
                const QVector<int> Roles = changedRoles(m_Entries[Row], Entry);
                m_Entries[Row] = std::move(Entry);
                const QModelIndex Changed = index(int(Row));
                emit dataChanged(Changed, Changed, Roles);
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
