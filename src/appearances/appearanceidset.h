#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace norva::appearances
{

// A set of 16-bit appearance type ids as one bit per id, up to the largest id it holds: a look-up
// is one shift and one mask, and filling it allocates once however many ids it takes.
class TAppearanceIdSet
{
public:
    TAppearanceIdSet() = default;
    TAppearanceIdSet(std::initializer_list<std::uint16_t> Ids) { insert(Ids.begin(), Ids.end()); }
    template <typename TIterator>
    TAppearanceIdSet(TIterator First, TIterator Last)
    {
        insert(First, Last);
    }

    template <typename TIterator>
    void insert(TIterator First, TIterator Last)
    {
        std::uint16_t Largest = 0;
        bool Any = false;
        for (TIterator Id = First; Id != Last; ++Id)
        {
            Largest = std::uint16_t(*Id) > Largest ? std::uint16_t(*Id) : Largest;
            Any = true;
        }
        if (Any)
        {
            reserveFor(Largest);
        }
        for (; First != Last; ++First)
        {
            insert(std::uint16_t(*First));
        }
    }
    void insert(std::uint16_t Id)
    {
        reserveFor(Id);
        std::uint64_t& Word = m_Words[Id >> 6];
        const std::uint64_t Bit = std::uint64_t(1) << (Id & 63);
        m_Size += (Word & Bit) == 0 ? 1 : 0;
        Word |= Bit;
    }

    // Empties the set; its room stays for the ids it takes next.
    void clear()
    {
        m_Words.clear();
        m_Size = 0;
    }
    std::size_t count(std::uint16_t Id) const
    {
        const std::size_t Index = Id >> 6;
        return Index < m_Words.size() && (m_Words[Index] >> (Id & 63) & 1) != 0 ? 1 : 0;
    }
    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    // Whether an id lies in both sets.
    bool intersects(const TAppearanceIdSet& Other) const
    {
        const std::size_t Words = m_Words.size() < Other.m_Words.size() ? m_Words.size() : Other.m_Words.size();
        for (std::size_t Index = 0; Index < Words; ++Index)
        {
            if ((m_Words[Index] & Other.m_Words[Index]) != 0)
            {
                return true;
            }
        }
        return false;
    }

    // Room for every id up to Id, so inserting them resizes nothing.
    void reserveFor(std::uint16_t Id)
    {
        const std::size_t Needed = std::size_t(Id >> 6) + 1;
        if (m_Words.size() < Needed)
        {
            m_Words.resize(Needed, 0);
        }
    }

private:
    std::vector<std::uint64_t> m_Words;
    std::size_t m_Size = 0;
};

} // namespace norva::appearances
