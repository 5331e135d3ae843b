#include "config/valuenametable.h"

namespace norva::config
{

TValueNameTable::TValueNameTable(std::initializer_list<std::pair<int, const char*>> Entries)
{
    for (const auto& [Id, Name] : Entries)
    {
        const QString Text = QString::fromLatin1(Name);
        m_Names.emplace(Id, Text);
        m_Ids.emplace(Text, Id);
    }
}

std::optional<QString> TValueNameTable::nameOf(int Id) const
{
    const auto Found = m_Names.find(Id);
    if (Found == m_Names.end())
    {
        return std::nullopt;
    }
    return Found->second;
}

std::optional<int> TValueNameTable::idOf(const QString& Name) const
{
    const auto Found = m_Ids.find(Name);
    if (Found == m_Ids.end())
    {
        return std::nullopt;
    }
    return Found->second;
}

} // namespace norva::config
