#pragma once

#include <memory>
#include <vector>

namespace norva::network
{

class TGameserverNetworkPacketConnection;

// The packet connections a dual connection may use, in the session's order. Any idle one takes
// whichever address is due.
class TDualConnectionInfo
{
public:
    using TConnections = std::vector<std::shared_ptr<TGameserverNetworkPacketConnection>>;

    explicit TDualConnectionInfo(TConnections Connections);
    virtual ~TDualConnectionInfo();

    // An unconnected connection to start an attempt on; none while a connection earlier in the
    // list than the first idle one is connecting or logging in.
    virtual std::shared_ptr<TGameserverNetworkPacketConnection> findIdleConnection() const;
    virtual int getConnectedCount() const;
    virtual const TConnections& getConnections() const;

private:
    TConnections m_Connections;
};

} // namespace norva::network
