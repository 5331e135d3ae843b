#pragma once

#include <climits>
#include <cstdint>
#include <vector>

namespace norva::input
{

// One cell of the path finder's search grid, at a position relative to the player.
struct TPathNode
{
    int32_t x = INT_MAX;
    int32_t y = INT_MAX;
    // The search may not enter the node.
    bool blocked = true;
    // Cost of the cheapest walk found from this node to the destination.
    int32_t g = INT_MAX;
    // The node's waypoint cost.
    int32_t cost = -1;
    // Estimate of the cost from the player to this node, computed once on first touch.
    int32_t h = INT_MAX;
    int32_t f = INT_MAX;
    // The neighbour one step closer to the destination.
    TPathNode* next = nullptr;
    // 1-based position in the open list, 0 when not in it.
    int32_t openIndex = 0;
};

// A two-dimensional array of nodes over the index range [XMin, XMin + Width) x [YMin, YMin + Height);
// node (x, y) lies at (x - XMin) + (y - YMin) * Width. An access outside the range throws
// TMyException ("index out of range (original x: ..., ...)").
class TPathGrid
{
public:
    TPathGrid(int32_t XMin, int32_t YMin, int32_t Width, int32_t Height);

    TPathNode& at(int32_t X, int32_t Y);

    int32_t getXMin() const { return m_XMin; }
    int32_t getYMin() const { return m_YMin; }
    int32_t getWidth() const { return m_Width; }
    int32_t getHeight() const { return m_Height; }

private:
    int32_t m_XMin;
    int32_t m_YMin;
    int32_t m_Width;
    int32_t m_Height;
    std::vector<TPathNode> m_Nodes;
};

} // namespace norva::input
