#pragma once

#include <QDateTime>
#include <QString>

namespace shared
{

// One hint of the hints document: a title and a rich text, optionally shown only within a time
// window or at once as an emergency.
struct THint
{
    QString title;
    QString richText;
    QDateTime displayAfter;
    QDateTime displayUntil;
    bool hasEmergency = false;
    bool emergency = false;
};

} // namespace shared
