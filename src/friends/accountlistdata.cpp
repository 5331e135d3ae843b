#include "friends/accountlistdata.h"

#include "friends/outfitcolorvariant.h"
#include "shared/imageproviders.h"

#include <utility>

namespace norva::friends
{

TAccountCharactersModel::TAccountCharactersModel(std::vector<TAccountCharacterListEntry> Entries, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    m_Values = std::move(Entries);
}

QVariant TAccountCharactersModel::data(const QModelIndex& Index, int Role) const
{
    const TAccountCharacterListEntry* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return QVariant();
    }
    const TAccountCharacterListEntry& Entry = *pEntry;
    switch (Role)
    {
    case CharacterIdRole:
        return QVariant::fromValue<uint>(Entry.characterId);
    case CharacterNameRole:
        return Entry.characterName;
    case IsTournamentWinnerRole:
        return Entry.isTournamentWinner;
    case IsMainCharacterRole:
        return Entry.isMainCharacter;
    case CharacterTitleRole:
        return Entry.title;
    case WorldRole:
        return Entry.world;
    case VocationRole:
        return Entry.vocation;
    case LevelRole:
        return static_cast<int>(Entry.level);
    case OutfitIdRole:
        return static_cast<int>(Entry.outfitId);
    case HeadColorRole:
        return outfitColorToVariant(Entry.headColor);
    case TorsoColorRole:
        return outfitColorToVariant(Entry.torsoColor);
    case LegsColorRole:
        return outfitColorToVariant(Entry.legsColor);
    case DetailColorRole:
        return outfitColorToVariant(Entry.detailColor);
    case Addon1Role:
        return Entry.firstAddon;
    case Addon2Role:
        return Entry.secondAddon;
    case IsOnlineRole:
        return Entry.isOnline;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TAccountCharactersModel::roleNames() const
{
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    const std::pair<int, QByteArray> Extra[] = {{CharacterIdRole, "characterID"},
                                                {CharacterNameRole, "characterName"},
                                                {IsTournamentWinnerRole, "isTournamentWinner"},
                                                {IsMainCharacterRole, "isMainCharacter"},
                                                {CharacterTitleRole, "characterTitle"},
                                                {WorldRole, "world"},
                                                {VocationRole, "vocation"},
                                                {LevelRole, "level"},
                                                {OutfitIdRole, "outfitID"},
                                                {HeadColorRole, "headColor"},
                                                {TorsoColorRole, "torsoColor"},
                                                {LegsColorRole, "legsColor"},
                                                {DetailColorRole, "detailColor"},
                                                {Addon1Role, "addon1"},
                                                {Addon2Role, "addon2"},
                                                {IsOnlineRole, "isOnline"}};
    for (const auto& Entry : Extra)
    {
        Names.insert(Entry.first, Entry.second);
    }
    return Names;
}

TAccountBadgesModel::TAccountBadgesModel(std::vector<TAccountBadge> Badges, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    m_Values = std::move(Badges);
}

QVariant TAccountBadgesModel::data(const QModelIndex& Index, int Role) const
{
    const TAccountBadge* pBadge = valueAt(Index);
    if (!pBadge)
    {
        return QVariant();
    }
    const TAccountBadge& Badge = *pBadge;
    switch (Role)
    {
    case BadgeIdRole:
        return QVariant::fromValue<uint>(Badge.badgeId);
    case BadgeNameRole:
        return Badge.name;
    case BadgeIconRole:
        return ::shared::friendBadgeIconImageSource(static_cast<int>(Badge.badgeId));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TAccountBadgesModel::roleNames() const
{
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    const std::pair<int, QByteArray> Extra[] = {
        {BadgeIdRole, "badgeID"}, {BadgeNameRole, "badgeName"}, {BadgeIconRole, "badgeIcon"}};
    for (const auto& Entry : Extra)
    {
        Names.insert(Entry.first, Entry.second);
    }
    return Names;
}

TAccountCharacterListData::TAccountCharacterListData(std::vector<TAccountCharacterListEntry> Entries, QObject* pParent)
    : QObject(pParent)
    , m_pModel(new TAccountCharactersModel(std::move(Entries), this))
{
}

QObject* TAccountCharacterListData::getAccountCharactersModel() const
{
    return m_pModel;
}

TAccountBadgeListData::TAccountBadgeListData(std::vector<TAccountBadge> Badges, QObject* pParent)
    : QObject(pParent)
    , m_pModel(new TAccountBadgesModel(std::move(Badges), this))
{
}

QObject* TAccountBadgeListData::getAccountBadgesModel() const
{
    return m_pModel;
}

} // namespace norva::friends

#include "moc_accountlistdata.cpp"
