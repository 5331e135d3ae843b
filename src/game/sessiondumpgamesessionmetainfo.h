#pragma once

#include "game/gamesessionmetainfo.h"

#include <QUrl>

namespace norva::game
{

// The replay of a recorded session.
class TSessiondumpGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    TSessiondumpGameSessionMetaInfo();
    ~TSessiondumpGameSessionMetaInfo() override;

    int32_t getType() const override;

    QUrl sessiondumpUrl;
    QUrl hintsUrl;
    int32_t fileSize = 0;
    int64_t durationMilliseconds = 0;
    // 1 marks a tutorial when the description comes from a session-dump start action.
    int32_t mode = 0;
    // Passed on unchanged from the session-dump start action; 0 otherwise.
    int32_t startActionValue = 0;
    bool startedByAction = false;
    // The character whose per-character settings the replay uses; 0 reads none.
    int32_t characterNumber = 0;
};

} // namespace norva::game
