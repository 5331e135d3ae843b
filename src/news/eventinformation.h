#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::news
{

// One event of the game's event schedule; its days are server days (Europe/Berlin).
struct TEventInformation
{
    QDate startDate;
    // The last day of the event, inclusive.
    QDate endDate;
    QString name;
    QString description;
    QColor colorLight;
    QColor colorDark;
    // The order of events on one day, lowest first.
    uint32_t displayPriority = 0;
    bool isSeasonal = false;
    // 0 for none; 1 and 2 mark tournament events.
    int32_t specialEvent = 0;

    bool operator==(const TEventInformation& Other) const;
};

// The schedule, in the order of its document.
using EventList = std::vector<TEventInformation>;

} // namespace norva::news
