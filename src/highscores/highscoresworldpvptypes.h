#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace norva::highscores
{

// The world PvP types a highscores list can be filtered by, as (type id, translated text) in the
// order the filter offers them: open, optional, hardcore, retro open and retro hardcore.
std::vector<std::pair<int, QString>> highscoresWorldPvpTypeEntries();

} // namespace norva::highscores
