#pragma once

#include "tournament/tournamentinformationdata.h"

#include <QObject>
#include <QString>

namespace norva::contracts
{
class TOutfitModel;
}

namespace norva::tournament
{

class TItemRewardsModel;

// The three reward totals of one tournament character.
class TTournamentRewardSummaryQml : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint tournamentcoins READ getTournamentCoins CONSTANT)
    Q_PROPERTY(uint norvacoins READ getNorvaCoins CONSTANT)
    Q_PROPERTY(uint vouchers READ getVouchers CONSTANT)

public:
    TTournamentRewardSummaryQml(uint TournamentCoins, uint NorvaCoins, uint Vouchers, QObject* pParent = nullptr);

    uint getTournamentCoins() const { return m_TournamentCoins; }
    uint getNorvaCoins() const { return m_NorvaCoins; }
    uint getVouchers() const { return m_Vouchers; }

private:
    uint m_TournamentCoins;
    uint m_NorvaCoins;
    uint m_Vouchers;
};

// One tournament character as the character page shows it, fixed at creation from the server's
// record.
class TTournamentCharacterInfoQml : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint characterID READ getCharacterId CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(bool restrictedCharacter READ isRestrictedCharacter CONSTANT)
    Q_PROPERTY(uint completedTournaments READ getCompletedTournaments CONSTANT)
    Q_PROPERTY(QObject* outfit READ getOutfit CONSTANT)
    Q_PROPERTY(QObject* totalRewards READ getTotalRewards CONSTANT)
    Q_PROPERTY(QString highestRank READ getHighestRank CONSTANT)
    Q_PROPERTY(QString totalPlaytime READ getTotalPlaytime CONSTANT)
    Q_PROPERTY(uint totalDeaths READ getTotalDeaths CONSTANT)
    Q_PROPERTY(QObject* itemRewardsModel READ getItemRewardsModel CONSTANT)

public:
    TTournamentCharacterInfoQml(const norva::tournament::TTournamentInfoCharacterData& Data, bool Restricted);
    ~TTournamentCharacterInfoQml() override;

    uint getCharacterId() const { return m_Data.characterId; }
    QString getName() const { return m_Data.name; }
    bool isRestrictedCharacter() const { return m_Restricted; }
    uint getCompletedTournaments() const { return m_Data.completedTournaments; }
    QObject* getOutfit() const;
    QObject* getTotalRewards() const;
    QString getHighestRank() const;
    QString getTotalPlaytime() const;
    uint getTotalDeaths() const { return m_Data.totalDeaths; }
    QObject* getItemRewardsModel() const;
    TItemRewardsModel* itemRewards() const { return m_pItemRewards; }

private:
    norva::tournament::TTournamentInfoCharacterData m_Data;
    bool m_Restricted;
    contracts::TOutfitModel* m_pOutfit = nullptr;
    TTournamentRewardSummaryQml* m_pTotalRewards = nullptr;
    TItemRewardsModel* m_pItemRewards = nullptr;
};

} // namespace norva::tournament
