#pragma once

#include <QString>

#include <cstdint>

namespace norva::authentication
{

// A survey invitation that came with the login.
struct TSurveyData
{
    uint32_t id = 0;
    QString invitationText;
    QString invitationToken;
    // Seconds since the epoch.
    uint32_t endTimestamp = 0;
};

} // namespace norva::authentication
