#include "input/movement/myexception.h"

namespace norva::input
{

namespace
{

std::string fileName(const std::string& File)
{
    const std::size_t Separator = File.find_last_of("/\\");
    return Separator == std::string::npos ? File : File.substr(Separator + 1);
}

} // namespace

TMyException::TMyException(const std::string& File, int Line, const std::string& Condition,
                           const std::vector<TNamedValue>& Values, const std::string& Reason)
    : std::runtime_error(makeMessage(makeLocation(File, Line), Condition, Values, Reason))
    , m_Location(makeLocation(File, Line))
    , m_Message(what())
{
}

std::string TMyException::makeLocation(const std::string& File, int Line)
{
    return fileName(File) + " " + std::to_string(Line);
}

std::string TMyException::makeMessage(const std::string& Location, const std::string& Condition,
                                      const std::vector<TNamedValue>& Values, const std::string& Reason)
{
    std::string Message = Location + ": " + Condition;
    const std::size_t Count = Values.size() < 2 ? Values.size() : 2;
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        Message += " (" + Values[Index].first + " = " + Values[Index].second + ")";
    }
    if (!Reason.empty())
    {
        Message += ", reason:\n" + Reason;
    }
    return Message;
}

} // namespace norva::input
