#pragma once

#include <cstdint>

namespace norva::store
{

// The player's coin balance as the server last reported it; not valid until it has.
struct TStoreBalance
{
    int64_t Total = 0;
    int64_t Confirmed = 0;
    int64_t Reserved = 0;
    int64_t TournamentCoins = 0;
    bool Valid = false;

    bool operator==(const TStoreBalance& Other) const
    {
        return Total == Other.Total && Confirmed == Other.Confirmed && Reserved == Other.Reserved &&
               TournamentCoins == Other.TournamentCoins && Valid == Other.Valid;
    }
    bool operator!=(const TStoreBalance& Other) const { return !(*this == Other); }
};

} // namespace norva::store
