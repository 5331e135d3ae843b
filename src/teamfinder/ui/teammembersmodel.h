#pragma once

#include "teamfinder/teamfindertypes.h"

#include "shared/partialupdatevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace norva::teamfinder
{

struct TTeamMemberLess
{
    bool operator()(const norva::teamfinder::TTeamMember& Left, const norva::teamfinder::TTeamMember& Right) const
    {
        return Left.characterId < Right.characterId;
    }
};

struct TTeamMemberEqual
{
    bool operator()(const norva::teamfinder::TTeamMember& Left, const norva::teamfinder::TTeamMember& Right) const
    {
        return Left == Right;
    }
};

// The own team's members and applicants with their counts by status and, among the accepted,
// by vocation.
class TTeamMembersModel : public ::shared::TPartialUpdateVectorAbstractListModel<norva::teamfinder::TTeamMember,
                                                                                 TTeamMemberLess, TTeamMemberEqual>
{
    Q_OBJECT

public:
    enum Roles
    {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        LevelRole,
        VocationRole,
        VocationStringRole,
        StatusRole,
        IsLeaderRole,
        StatusStringRole,
    };

    struct TCounts
    {
        unsigned accepted = 0;
        unsigned invited = 0;
        unsigned rejected = 0;
        unsigned pending = 0;
        unsigned druid = 0;
        unsigned knight = 0;
        unsigned paladin = 0;
        unsigned sorcerer = 0;
    };

    explicit TTeamMembersModel(QObject* pParent = nullptr);
    ~TTeamMembersModel() override;

    void setEntries(const TEntries& Members) override;
    const TCounts& getCounts() const { return m_Counts; }
    const QString& getOwnName() const { return m_OwnName; }
    // Re-marks the leader's row when the name changes.
    void setOwnName(const QString& Name);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    TCounts m_Counts;
    QString m_OwnName;
};

// The members sorted by status (applicants first) and name, with the model's counts.
class TTeamMembersSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(uint countAccepted READ getCountAccepted NOTIFY countChanged)
    Q_PROPERTY(uint countInvited READ getCountInvited NOTIFY countChanged)
    Q_PROPERTY(uint countRejected READ getCountRejected NOTIFY countChanged)
    Q_PROPERTY(uint countPending READ getCountPending NOTIFY countChanged)
    Q_PROPERTY(uint countDruid READ getCountDruid NOTIFY countChanged)
    Q_PROPERTY(uint countKnight READ getCountKnight NOTIFY countChanged)
    Q_PROPERTY(uint countPaladin READ getCountPaladin NOTIFY countChanged)
    Q_PROPERTY(uint countSorcerer READ getCountSorcerer NOTIFY countChanged)

public:
    explicit TTeamMembersSortProxyModel(TTeamMembersModel* pSource, QObject* pParent = nullptr);
    ~TTeamMembersSortProxyModel() override;

    uint getCountAccepted() const { return m_pSource->getCounts().accepted; }
    uint getCountInvited() const { return m_pSource->getCounts().invited; }
    uint getCountRejected() const { return m_pSource->getCounts().rejected; }
    uint getCountPending() const { return m_pSource->getCounts().pending; }
    uint getCountDruid() const { return m_pSource->getCounts().druid; }
    uint getCountKnight() const { return m_pSource->getCounts().knight; }
    uint getCountPaladin() const { return m_pSource->getCounts().paladin; }
    uint getCountSorcerer() const { return m_pSource->getCounts().sorcerer; }

signals:
    void countChanged();

protected:
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    TTeamMembersModel* m_pSource;
};

// The order of statuses in the team finder's lists: request, invited, accepted, rejected, then
// not in team.
int teamFinderStatusRank(int Status);

// A standing towards a team in words: "Applied", "Invited", "Accepted" or "Rejected"; nothing for
// not in team.
QString teamFinderStatusText(norva::teamfinder::ETeamMemberStatus Status);

} // namespace norva::teamfinder
