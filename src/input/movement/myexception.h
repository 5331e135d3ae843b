#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace norva::input
{

// The failure of the path finder's containers: where a condition failed, the condition, up to two
// named values and an optional reason. The full message reads
// "<file> <line>: <condition> (<name> = <value>) (<name> = <value>), reason:\n<reason>".
class TMyException : public std::runtime_error
{
public:
    using TNamedValue = std::pair<std::string, std::string>;

    // File may be a full path; only the part after its last path separator is kept.
    TMyException(const std::string& File, int Line, const std::string& Condition,
                 const std::vector<TNamedValue>& Values = {}, const std::string& Reason = {});

    // "<file> <line>".
    const std::string& getLocation() const { return m_Location; }
    const std::string& getMessage() const { return m_Message; }

    static std::string makeLocation(const std::string& File, int Line);
    static std::string makeMessage(const std::string& Location, const std::string& Condition,
                                   const std::vector<TNamedValue>& Values, const std::string& Reason);

private:
    std::string m_Location;
    std::string m_Message;
};

} // namespace norva::input
