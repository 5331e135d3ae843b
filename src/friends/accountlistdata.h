#pragma once

#include "friends/accountbadge.h"
#include "friends/accountcharacterlistentry.h"
#include "shared/simplevectorabstractlistmodel.h"

#include <QObject>

#include <vector>

namespace norva::friends
{

// An account's characters as the friend system shows them, one row each; Qt's default role
// names come with the model's own.
class TAccountCharactersModel : public ::shared::TSimpleVectorAbstractListModel<TAccountCharacterListEntry>
{
    Q_OBJECT

public:
    enum ERole
    {
        CharacterIdRole = Qt::UserRole + 1,
        CharacterNameRole,
        IsTournamentWinnerRole,
        IsMainCharacterRole,
        CharacterTitleRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIdRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        Addon1Role,
        Addon2Role,
        IsOnlineRole,
    };

    explicit TAccountCharactersModel(std::vector<TAccountCharacterListEntry> Entries = {}, QObject* pParent = nullptr);

    // Other roles give an invalid value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// An account's badges, one row each.
class TAccountBadgesModel : public ::shared::TSimpleVectorAbstractListModel<TAccountBadge>
{
    Q_OBJECT

public:
    enum ERole
    {
        BadgeIdRole = Qt::UserRole + 1,
        BadgeNameRole,
        BadgeIconRole,
    };

    explicit TAccountBadgesModel(std::vector<TAccountBadge> Badges = {}, QObject* pParent = nullptr);

    // Other roles give an invalid value.
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

// Hands an account's characters to QML.
class TAccountCharacterListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountCharactersModel READ getAccountCharactersModel CONSTANT)

public:
    explicit TAccountCharacterListData(std::vector<TAccountCharacterListEntry> Entries, QObject* pParent = nullptr);

    QObject* getAccountCharactersModel() const;

private:
    TAccountCharactersModel* m_pModel;
};

// Hands an account's badges to QML.
class TAccountBadgeListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountBadgesModel READ getAccountBadgesModel CONSTANT)

public:
    explicit TAccountBadgeListData(std::vector<TAccountBadge> Badges, QObject* pParent = nullptr);

    QObject* getAccountBadgesModel() const;

private:
    TAccountBadgesModel* m_pModel;
};

} // namespace norva::friends
