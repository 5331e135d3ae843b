#include "tournament/ui/pages/tournamentcharacterinfoqml.h"

#include "contracts/qmldata/outfitmodel.h"
#include "shared/timeformatting.h"
#include "tournament/ui/pages/itemrewardsmodel.h"

namespace norva::tournament
{

using contracts::TOutfitModel;

TTournamentRewardSummaryQml::TTournamentRewardSummaryQml(uint TournamentCoins, uint NorvaCoins, uint Vouchers,
                                                         QObject* pParent)
    : QObject(pParent)
    , m_TournamentCoins(TournamentCoins)
    , m_NorvaCoins(NorvaCoins)
    , m_Vouchers(Vouchers)
{
}

TTournamentCharacterInfoQml::TTournamentCharacterInfoQml(const norva::tournament::TTournamentInfoCharacterData& Data,
                                                         bool Restricted)
    : m_Data(Data)
    , m_Restricted(Restricted)
    , m_pOutfit(new TOutfitModel(Data.outfitLookType, Data.outfitColours[0], Data.outfitColours[1],
                                 Data.outfitColours[2], Data.outfitColours[3], Data.firstAddOn, Data.secondAddOn, this))
    , m_pTotalRewards(
          new TTournamentRewardSummaryQml(Data.totalTournamentCoins, Data.totalNorvaCoins, Data.totalVouchers, this))
    , m_pItemRewards(new TItemRewardsModel(this))
{
    m_pItemRewards->setRewardItems(Data.unclaimedItems, Data.claimedItems);
}

TTournamentCharacterInfoQml::~TTournamentCharacterInfoQml() = default;

QObject* TTournamentCharacterInfoQml::getOutfit() const
{
    return m_pOutfit;
}

QObject* TTournamentCharacterInfoQml::getTotalRewards() const
{
    return m_pTotalRewards;
}

QObject* TTournamentCharacterInfoQml::getItemRewardsModel() const
{
    return m_pItemRewards;
}

QString TTournamentCharacterInfoQml::getHighestRank() const
{
    if (m_Data.highestRank == 0)
    {
        return qtTrId("tournament_information_character_no_highest_rank");
    }
    // One substitution pass: a server text holding "%1" stays as it is.
    return qtTrId("tournament_information_character_highest_rank")
        .arg(QString::number(m_Data.highestRank), ::shared::formatDate(m_Data.highestRankTime), m_Data.highestRankText);
}

QString TTournamentCharacterInfoQml::getTotalPlaytime() const
{
    return ::shared::formatDurationShort(m_Data.totalPlaytimeSeconds);
}

} // namespace norva::tournament

#include "moc_tournamentcharacterinfoqml.cpp"
