#include "protocol/protocolmessagequeueconfiguration.h"

#include "config/norvaconfig.h"

namespace norva::protocol
{

std::shared_ptr<TProtocolMessageQueueConfiguration>
TProtocolMessageQueueConfiguration::fromNorvaConfig(const norva::config::TNorvaConfig& Config)
{
    const QString group = QStringLiteral("DEBUG");
    auto configuration = std::make_shared<TProtocolMessageQueueConfiguration>();
    configuration->simulatedGameserverLag = Config.getUIntValue(group, QStringLiteral("simulatedGameserverLag"), 0);
    configuration->simulatedGameclientLag = Config.getUIntValue(group, QStringLiteral("simulatedGameclientLag"), 0);
    return configuration;
}

} // namespace norva::protocol
