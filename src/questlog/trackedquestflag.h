#pragma once

#include <QString>

#include <cstdint>

namespace norva::questlog
{

// One entry of the quest tracker.
struct TTrackedQuestflag
{
    uint16_t questflagId = 0;
    QString questLineName;
    QString questflagName;
    QString description;
    // Milliseconds on the session's clock when an incremental update brought the entry; 0 for
    // entries of a full list or of the stored configuration.
    int64_t lastUpdate = 0;
};

} // namespace norva::questlog
