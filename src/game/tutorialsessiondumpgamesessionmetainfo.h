#pragma once

#include "game/sessiondumpgamesessionmetainfo.h"

#include <QString>
#include <QUrl>

namespace norva::game
{

// The tutorial: a replay that also reports the player's progress.
class TTutorialSessiondumpGameSessionMetaInfo : public TSessiondumpGameSessionMetaInfo
{
public:
    TTutorialSessiondumpGameSessionMetaInfo();
    ~TTutorialSessiondumpGameSessionMetaInfo() override;

    int32_t getType() const override;

    QString characterName;
    bool isMale = false;
    QUrl tutorialProgressWebServiceUrl;
    QString sessionKey;
};

} // namespace norva::game
