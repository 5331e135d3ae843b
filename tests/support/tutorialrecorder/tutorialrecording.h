#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstdint>

namespace norva::test
{

// The local world's tutorial: the client recorder's recording of a newcomer who enters an
// in-process local world, walks four fields east and one south, gets the game server's welcome
// hint and pings the world, and its hints
// document: the tutorial's start step when the replay begins, the server log shown when the walk
// begins, and the tutorial's end step when the walk has ended (before the recording's last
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

} // namespace norva::test
