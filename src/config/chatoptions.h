#pragma once

#include <QJsonObject>
#include <QtGlobal>

#include <vector>

namespace norva::config
{

// The chat channels open at the last exit and the chat mode.
struct TChatOptions
{
    std::vector<quint16> openChannels;
    bool chatModeOn = true;
    bool lootChannelOpen = false;

    bool operator==(const TChatOptions& Other) const
    {
        return openChannels == Other.openChannels && chatModeOn == Other.chatModeOn &&
               lootChannelOpen == Other.lootChannelOpen;
    }
    bool operator!=(const TChatOptions& Other) const { return !(*this == Other); }
};

// The "chatOptions" section.
QJsonObject chatOptionsToJson(const TChatOptions& Options);
TChatOptions chatOptionsFromJson(const QJsonObject& Object);

} // namespace norva::config
