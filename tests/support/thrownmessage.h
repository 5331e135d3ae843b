#pragma once

#include <functional>
#include <string>

namespace norva::test
{

// The message of the TException that Action throws, or "no exception" when it returns. An exception
// of another type passes through, so the test fails on it rather than comparing its message.
template <typename TException>
std::string thrownMessage(const std::function<void()>& Action)
{
    try
    {
        Action();
    }
    catch (const TException& Error)
    {
        return Error.what();
    }
    return "no exception";
}

} // namespace norva::test
