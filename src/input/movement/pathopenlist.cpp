#include "input/movement/pathopenlist.h"

#include "input/movement/pathgrid.h"

namespace norva::input
{

TPathOpenList::TPathOpenList()
    : m_Entries(1, 800, 800)
{
}

void TPathOpenList::place(int32_t Index, const TEntry& Entry)
{
    m_Entries[Index] = Entry;
    Entry.node->openIndex = Index;
}

void TPathOpenList::push(TPathNode* pNode, int32_t Key)
{
    ++m_Count;
    place(m_Count, TEntry{Key, pNode});
    rise(m_Count);
}

void TPathOpenList::decreaseKey(TPathNode* pNode, int32_t Key)
{
    const int32_t Index = pNode->openIndex;
    m_Entries[Index].key = Key;
    rise(Index);
}

TPathNode* TPathOpenList::pop()
{
    TPathNode* pTop = m_Entries[1].node;
    const TEntry Last = m_Entries[m_Count];
    --m_Count;
    if (m_Count > 0)
    {
        place(1, Last);
        sink(1);
    }
    pTop->openIndex = 0;
    return pTop;
}

void TPathOpenList::rise(int32_t Index)
{
    const TEntry Entry = m_Entries[Index];
    while (Index > 1)
    {
        const int32_t Parent = Index / 2;
        if (!(Entry.key < m_Entries[Parent].key))
        {
            break;
        }
        place(Index, m_Entries[Parent]);
        Index = Parent;
    }
    place(Index, Entry);
}

void TPathOpenList::sink(int32_t Index)
{
    const TEntry Entry = m_Entries[Index];
    while (2 * Index <= m_Count)
    {
        int32_t Child = 2 * Index;
        if (Child + 1 <= m_Count && m_Entries[Child + 1].key < m_Entries[Child].key)
        {
            ++Child;
        }
        if (!(Entry.key > m_Entries[Child].key))
        {
            break;
        }
        place(Index, m_Entries[Child]);
        Index = Child;
    }
    place(Index, Entry);
}

} // namespace norva::input
