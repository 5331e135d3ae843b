#pragma once

#include <QString>

namespace norva::authentication
{

// A character the player chose to play, with the addresses of its world.
struct TCharacterLoginData
{
    QString characterName;
    QString worldAddressUnprotected;
    QString worldAddressProtected;
    int portUnprotected = 0;
    int portProtected = 0;
    QString worldName;
    // The character still has to play the tutorial.
    bool tutorial = false;
    bool isMale = false;
};

} // namespace norva::authentication
