#include "authentication/types/characterdata.h"

#include <tuple>

namespace norva::authentication
{

namespace
{

auto fields(const TCharacterData& Data)
{
    return std::tie(Data.name, Data.worldId, Data.level, Data.vocation, Data.isMale, Data.isHidden,
                    Data.isMainCharacter, Data.tutorial, Data.dailyRewardState, Data.outfitId, Data.headColor,
                    Data.torsoColor, Data.legsColor, Data.detailColor, Data.firstAddon, Data.secondAddon,
                    Data.isTournamentParticipant, Data.remainingDailyTournamentPlaytime,
                    Data.remainingEntireTournamentPlaytime, Data.tournamentPlaytimeType,
                    Data.playtimeReductionOnActiveBattleSign);
}

} // namespace

bool TCharacterData::operator==(const TCharacterData& Other) const
{
    return fields(*this) == fields(Other);
}

} // namespace norva::authentication
