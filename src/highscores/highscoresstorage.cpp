#include "highscores/highscoresstorage.h"

namespace norva::highscores
{

THighscoresStorage::THighscoresStorage() = default;

THighscoresStorage::~THighscoresStorage() = default;

} // namespace norva::highscores

#include "moc_highscoresstorage.cpp"
