#pragma once

#include "highscores/highscoreentry.h"
#include "highscores/highscoresentriesmodel.h"

#include <QObject>

#include <vector>

namespace norva::highscores
{

// One highscore page for QML: its rows, fixed at construction.
class THighscoresData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* highscoreEntryModel READ getHighscoreEntryModel CONSTANT)

public:
    explicit THighscoresData(std::vector<THighscoreEntry> Entries);
    ~THighscoresData() override;

    QObject* getHighscoreEntryModel();
    const THighscoresEntriesModel& entriesModel() const { return m_EntriesModel; }

private:
    THighscoresEntriesModel m_EntriesModel;
};

} // namespace norva::highscores
