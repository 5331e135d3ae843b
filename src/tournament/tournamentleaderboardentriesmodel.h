#pragma once

#include "shared/simplevectorabstractlistmodel.h"
#include "tournament/tournamentleaderboardtypes.h"

#include <QObject>

namespace norva::tournament
{

// The rows of a leaderboard for QML. Replacing the entries removes or inserts only the rows
// whose count changed and reports the rows both hold as changed.
class TTournamentLeaderboardEntriesModel : public ::shared::TSimpleVectorAbstractListModel<TTournamentLeaderboardEntry>
{
    Q_OBJECT

public:
    enum ETournamentMovement
    {
        NoMovement = MovementNone,
        MovingUpInRank = MovementUp,
        MovingDownInRank = MovementDown,
    };
    Q_ENUM(ETournamentMovement)

    enum ERole
    {
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        ScoreRole,
        IsOnlineRole,
        MovementRole,
        PreviousRankRole,
        ShowMovementInIntenseColorsRole,
        NorvaCoinsRole,
        TournamentCoinsRole,
        VouchersRole,
        TrophyIdRole,
        RewardItemIdRole,
        DeedIdRole,
    };

    explicit TTournamentLeaderboardEntriesModel(QObject* pParent = nullptr);
    ~TTournamentLeaderboardEntriesModel() override;

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setValues(TValues Values) override;
};

// A leaderboard's rows as one constant QML object; rebuilt for every update.
class TTournamentLeaderboardData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* leaderboardEntryModel READ getLeaderboardEntryModel CONSTANT)

public:
    explicit TTournamentLeaderboardData(TTournamentLeaderboardEntries Entries, QObject* pParent = nullptr);
    ~TTournamentLeaderboardData() override;

    QObject* getLeaderboardEntryModel();
    const TTournamentLeaderboardEntriesModel& getModel() const;

private:
    TTournamentLeaderboardEntriesModel m_Model;
};

} // namespace norva::tournament
