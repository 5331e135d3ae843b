#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// What the client made of one config.ini.
struct TConfigIniOutcome
{
    // A bounded read gave a value below its minimum.
    bool boundBroken = false;
    // The text of an exception that left the path; empty when none did.
    std::string exception;
};

// Reads the bytes as the installation's conf/config.ini, through every reading the client makes
// of it at its start (network, graphics, movement, chat, the FPS history, the service addresses
// and the game server's key). Not reentrant: one installation serves every call.
TConfigIniOutcome readConfigIni(const QByteArray& Bytes);

// The embedded config.ini the build puts into the program, and copies with the values the
// client's bounded reads correct and with a key of another length.
struct TConfigIniSeed
{
    QString name;
    QByteArray bytes;
};
std::vector<TConfigIniSeed> configIniSeeds();

} // namespace norva::test
