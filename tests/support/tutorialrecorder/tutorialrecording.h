#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstdint>

namespace norva::test
{

// The local world's tutorial: the client recorder's recording of a newcomer who enters an
// in-process local world, walks four fields east and one south, gets the game server's welcome
// hint and pings the world, and its hints document: the tutorial's start step when the replay
// begins; when the walk begins the server log and a condition that holds the replay until the
// player walks up to the wall beside the walk (a click on the wall does), which it frames with a
// text hint; and the tutorial's end step when the walk has ended (before the recording's last
// packet, the ping's answer, so the replay reaches it).
struct TLocalWorldTutorial
{
    QByteArray dump;
    QJsonDocument hints;
    // The end step's replay time in milliseconds.
    std::int64_t end = 0;
    // What failed; empty when the tutorial was recorded.
    QString error;
};

TLocalWorldTutorial recordLocalWorldTutorial();
// The hints document of a recording whose walk lies between the two replay times.
QJsonDocument localWorldTutorialHints(std::int64_t WalkStart, std::int64_t WalkEnd);

} // namespace norva::test
