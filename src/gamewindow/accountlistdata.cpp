#include "gamewindow/accountlistdata.h"

#include "shared/colorpalette.h"
#include "shared/imageproviders.h"

#include <QColor>

#include <utility>

namespace norva::gamewindow
{

TAccountCharactersModel::TAccountCharactersModel(std::vector<friends::TAccountCharacterListEntry> Entries,
                                                 QObject* pParent)
    : QAbstractListModel(pParent)
    , m_Entries(std::move(Entries))
{
}

int TAccountCharactersModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Entries.size());
}

QVariant TAccountCharactersModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
    {
        return QVariant();
    }
    const friends::TAccountCharacterListEntry& Entry = m_Entries.at(static_cast<size_t>(Index.row()));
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
        return ::shared::outfitColorFromIndex(Entry.headColor);
    case TorsoColorRole:
        return ::shared::outfitColorFromIndex(Entry.torsoColor);
    case LegsColorRole:
        return ::shared::outfitColorFromIndex(Entry.legsColor);
    case DetailColorRole:
        return ::shared::outfitColorFromIndex(Entry.detailColor);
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

TAccountBadgesModel::TAccountBadgesModel(std::vector<friends::TAccountBadge> Badges, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_Badges(std::move(Badges))
{
}

int TAccountBadgesModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(m_Badges.size());
}

QVariant TAccountBadgesModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() < 0 || Index.row() >= rowCount())
    {
        return QVariant();
    }
    const friends::TAccountBadge& Badge = m_Badges.at(static_cast<size_t>(Index.row()));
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

TAccountCharacterListData::TAccountCharacterListData(std::vector<friends::TAccountCharacterListEntry> Entries,
                                                     QObject* pParent)
    : QObject(pParent)
    , m_pModel(new TAccountCharactersModel(std::move(Entries), this))
{
}

QObject* TAccountCharacterListData::getAccountCharactersModel() const
{
    return m_pModel;
}

TAccountBadgeListData::TAccountBadgeListData(std::vector<friends::TAccountBadge> Badges, QObject* pParent)
    : QObject(pParent)
    , m_pModel(new TAccountBadgesModel(std::move(Badges), this))
{
}

QObject* TAccountBadgeListData::getAccountBadgesModel() const
{
    return m_pModel;
}

} // namespace norva::gamewindow

#include "moc_accountlistdata.cpp"
