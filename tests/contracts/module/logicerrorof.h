#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// The text of the std::logic_error that Call throws, or "no exception".
inline std::string logicErrorOf(const std::function<void()>& Call)
{
    try
    {
        Call();
    }
    catch (const std::logic_error& Error)
    {
        return Error.what();
    }
    return "no exception";
}
