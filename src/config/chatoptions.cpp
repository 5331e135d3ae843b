#include "config/chatoptions.h"

#include "shared/jsonvalidatorgetters.h"

#include <QJsonArray>

namespace norva::config
{

QJsonObject chatOptionsToJson(const TChatOptions& Options)
{
    QJsonArray Channels;
    for (const quint16 Channel : Options.openChannels)
    {
        Channels.append(int(Channel));
    }
    QJsonObject Object;
    Object.insert(QStringLiteral("openChannels"), Channels);
    Object.insert(QStringLiteral("chatModeOn"), Options.chatModeOn);
    Object.insert(QStringLiteral("lootChannelOpen"), Options.lootChannelOpen);
    return Object;
}

TChatOptions chatOptionsFromJson(const QJsonObject& Object)
{
    TChatOptions Options;
    const QJsonValue Channels = Object.value(QStringLiteral("openChannels"));
    if (Channels.isArray())
    {
        for (const QJsonValue& Channel : Channels.toArray())
        {
            // Channel ids are 16 bits: larger numbers keep their low 16 bits.
            Options.openChannels.push_back(quint16(::shared::jsonValueToInt(Channel, 0)));
        }
    }
    Options.chatModeOn = ::shared::getJsonBool(Object, QStringLiteral("chatModeOn"), Options.chatModeOn);
    Options.lootChannelOpen = ::shared::getJsonBool(Object, QStringLiteral("lootChannelOpen"), Options.lootChannelOpen);
    return Options;
}

} // namespace norva::config
