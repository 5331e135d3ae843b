#include "highscores/highscoresworldpvptypes.h"

namespace norva::highscores
{

std::vector<std::pair<int, QString>> highscoresWorldPvpTypeEntries()
{
    return {{0, qtTrId("highscores_world_pvp_open")},
            {1, qtTrId("highscores_world_pvp_optional")},
            {2, qtTrId("highscores_world_pvp_hardcore")},
            {3, qtTrId("highscores_world_pvp_retro_open")},
            {4, qtTrId("highscores_world_pvp_retro_hardcore")}};
}

} // namespace norva::highscores
