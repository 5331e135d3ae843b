#pragma once

#include <QString>

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace norva::config
{

// A fixed one-to-one table between the numbers of an enumeration and the names that stand for them
// in JSON files. Names match exactly (case-sensitive); a failed lookup is an empty optional and the
// caller decides.
class TValueNameTable
{
public:
    TValueNameTable(std::initializer_list<std::pair<int, const char*>> Entries);

    std::optional<QString> nameOf(int Id) const;
    std::optional<int> idOf(const QString& Name) const;
    std::size_t size() const { return m_Names.size(); }

private:
    std::map<int, QString> m_Names;
    std::map<QString, int> m_Ids;
};

} // namespace norva::config
