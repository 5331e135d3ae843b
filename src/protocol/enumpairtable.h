#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>

namespace norva::protocol
{

// A two-way lookup between the values of a protocol enumeration and the client's own, built once
// and read-only afterwards. A value missing from the table throws "unhandled enum value".
class TEnumPairTable
{
public:
    // Pairs of protocol value and client value.
    explicit TEnumPairTable(std::initializer_list<std::pair<int, int>> Pairs)
    {
        for (const auto& [protocolValue, clientValue] : Pairs)
        {
            m_ToClient.emplace(protocolValue, clientValue);
            m_ToProtocol.emplace(clientValue, protocolValue);
        }
    }

    int toClient(int Value) const { return find(m_ToClient, Value); }
    int toProtocol(int Value) const { return find(m_ToProtocol, Value); }

private:
    static int find(const std::map<int, int>& Table, int Value)
    {
        const auto it = Table.find(Value);
        if (it == Table.end())
        {
            throw std::runtime_error("unhandled enum value");
        }
        return it->second;
    }

    std::map<int, int> m_ToClient;
    std::map<int, int> m_ToProtocol;
};

} // namespace norva::protocol
