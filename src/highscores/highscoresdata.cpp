#include "highscores/highscoresdata.h"

#include <utility>

namespace norva::highscores
{

THighscoresData::THighscoresData(std::vector<THighscoreEntry> Entries)
    : m_EntriesModel(this)
{
    m_EntriesModel.setValues(std::move(Entries));
}

THighscoresData::~THighscoresData() = default;

QObject* THighscoresData::getHighscoreEntryModel()
{
    return &m_EntriesModel;
}

} // namespace norva::highscores

#include "moc_highscoresdata.cpp"
