#pragma once

#include <QString>

#include <cstdint>

namespace norva::highscores
{

// One row of a highscore list page.
struct THighscoreEntry
{
    std::uint32_t Rank = 0;
    QString CharacterName;
    QString LoyaltyTitle;
    // The translated vocation name, promoted form included.
    QString VocationText;
    QString World;
    std::uint16_t Level = 0;
    bool OwnCharacter = false;
    // A skill level, points or a score, as the list's value type says.
    std::int64_t Value = 0;
};

} // namespace norva::highscores
