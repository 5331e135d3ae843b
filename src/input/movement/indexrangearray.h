#pragma once

#include "input/movement/myexception.h"

#include <cstdint>
#include <string>
#include <vector>

namespace norva::input
{

// A one-dimensional array over the indices First, First + 1, ... that grows by a fixed number of
// entries whenever an index beyond the allocated range is used.
template <typename T>
class TIndexRangeArray
{
public:
    TIndexRangeArray(int32_t First, int32_t InitialSize, int32_t Growth)
        : m_First(First)
        , m_Growth(Growth)
    {
        extend(InitialSize);
    }

    T& operator[](int32_t Index)
    {
        if (Index < m_First)
        {
            throw TMyException(__FILE__, __LINE__, "index>=first",
                               {{"index", std::to_string(Index)}, {"first", std::to_string(m_First)}});
        }
        while (Index - m_First >= size())
        {
            extend(m_Growth);
        }
        return m_Entries[static_cast<std::size_t>(Index - m_First)];
    }

    int32_t size() const { return static_cast<int32_t>(m_Entries.size()); }

    // Adds Extend entries at the end; a negative Extend shrinks, but never below no entries.
    void extend(int32_t Extend)
    {
        const int32_t Space = size();
        if (!(Space + Extend >= 0))
        {
            throw TMyException(__FILE__, __LINE__, "space+extend>=0",
                               {{"space", std::to_string(Space)}, {"extend", std::to_string(Extend)}});
        }
        m_Entries.resize(static_cast<std::size_t>(Space + Extend));
    }

private:
    int32_t m_First;
    int32_t m_Growth;
    std::vector<T> m_Entries;
};

} // namespace norva::input
