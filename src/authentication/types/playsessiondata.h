#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::authentication
{

// The account data of a successful login.
struct TPlaySessionData
{
    QString sessionKey;
    bool isPremium = false;
    bool isReturner = false;
    bool showRewardNews = false;
    bool fpsTracking = false;
    bool optionTracking = false;
    // Seconds since the epoch.
    int32_t premiumUntil = 0;
    // 0 normal, 1 frozen, 2 suspended.
    int32_t accountStatus = 0;
    // ETournamentTicketPurchaseState.
    int32_t tournamentTicketPurchaseState = 0;
    // ETournamentPhase: -1 none, 0 registration, 1 running, 2 finished.
    int32_t tournamentCyclePhase = -1;
};

} // namespace norva::authentication
