#pragma once

#include "input/movement/indexrangearray.h"

#include <cstdint>

namespace norva::input
{

struct TPathNode;

// The path finder's open list: a 1-based binary min-heap of (key, node) entries that keeps each
// node's openIndex up to date. Equal keys are never exchanged, so among equal keys the entry that
// got there first stays in front. Storage starts with 800 entries and grows by 800.
class TPathOpenList
{
public:
    TPathOpenList();

    bool isEmpty() const { return m_Count == 0; }
    int32_t getCount() const { return m_Count; }
    void push(TPathNode* pNode, int32_t Key);
    // The node must be in the list; a key that fell lets it rise.
    void decreaseKey(TPathNode* pNode, int32_t Key);
    // Removes and returns the entry with the smallest key; its node's openIndex becomes 0.
    TPathNode* pop();

private:
    struct TEntry
    {
        int32_t key = 0;
        TPathNode* node = nullptr;
    };

    void rise(int32_t Index);
    void sink(int32_t Index);
    void place(int32_t Index, const TEntry& Entry);

    TIndexRangeArray<TEntry> m_Entries;
    int32_t m_Count = 0;
};

} // namespace norva::input
