#pragma once

#include "highscores/highscoreentry.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace norva::highscores
{

// The server's error codes of a highscores answer.
enum EHighscoresError : int
{
    HighscoresNoError = 0,
    HighscoresConnectionOrDatabaseError = 1,
    HighscoresOwnCharacterNotInSelectedHighscore = 2,
};

// What the value of a list row counts.
enum EHighscoresValueType : int
{
    HighscoresSkillLevel = 0,
    HighscoresPoints = 1,
    HighscoresScore = 2,
};

enum EHighscoresRequestType : int
{
    HighscoresRequestRegular = 0,
    HighscoresRequestOwnCharacter = 1,
};

// The vocation filter that admits every character.
constexpr int VocationFilterAny = -1;

// The last successful highscores answer of the game session, read directly by the dialog. An
// error answer changes only the error code. One per game session; GUI thread only.
class THighscoresStorage : public QObject
{
    Q_OBJECT

public:
    // (vocation filter, shown name) and (category id, shown name).
    using TVocationFilter = std::pair<int, QString>;
    using TCategory = std::pair<int, QString>;

    THighscoresStorage();
    ~THighscoresStorage() override;

    int ErrorCode = HighscoresNoError;
    std::vector<QString> Worlds;
    // Empty for all worlds.
    QString SelectedWorld;
    // `EWorldType` values the answer is filtered by.
    std::vector<int> WorldTypes;
    std::vector<TVocationFilter> VocationFilters;
    int SelectedVocation = VocationFilterAny;
    std::vector<TCategory> Categories;
    int SelectedCategory = 0;
    std::vector<THighscoreEntry> Entries;
    // Counted from 1.
    int CurrentPage = 0;
    int TotalPages = 0;
    int SelectedIndex = 0;
    bool ShowLoyaltyTitle = false;
    int ValueType = HighscoresSkillLevel;
    // Seconds since the epoch.
    std::uint32_t LastUpdateTime = 0;

signals:
    // The last answer carried a nonzero error code; nothing else changed.
    void highScoresError();
    // The last answer was applied.
    void highScoresUpdated();
};

} // namespace norva::highscores
