#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::authentication
{

// The account's session as the login web service describes it.
struct TPlaySessionData
{
    QString sessionKey;
    bool isPremium = false;
    bool isReturner = false;
    bool showRewardNews = false;
    bool fpsTracking = false;
    bool optionTracking = false;
    // Seconds since 1970.
    int32_t premiumUntil = 0;
    // 0 normal, 1 frozen, 2 suspended.
    int32_t accountStatus = 0;
    // ETournamentTicketPurchaseState: 0 no ticket, 1 pending, 2 regular, 3 restricted store.
    int32_t tournamentTicketPurchaseState = 0;
    // ETournamentPhase: -1 none, 0 registration, 1 running, 2 finished.
    int32_t tournamentCyclePhase = -1;
};

} // namespace norva::authentication

Q_DECLARE_METATYPE(norva::authentication::TPlaySessionData)
