#pragma once

#include <cstdint>
#include <vector>

namespace norva::worldmap
{

// For every 32 x 32 square of map pixels around the render volume, the highest floor (smallest
// number) on which an opaque object covers the square; 15 where nothing does. Squares wrap
// around the grid's size, which is the volume's width and height plus a border of one.
class TOpaqueCoverGrid
{
public:
    TOpaqueCoverGrid(std::int32_t Width, std::int32_t Height)
        : m_Width(Width > 0 ? Width : 1)
        , m_Height(Height > 0 ? Height : 1)
        , m_Cells(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), 15)
    {
    }

    // The cell of the square whose map-pixel corner is (32 Column, 32 Row).
    std::int32_t& cell(std::int32_t Column, std::int32_t Row)
    {
        return m_Cells[static_cast<std::size_t>(wrap(Row, m_Height)) * static_cast<std::size_t>(m_Width) +
                       static_cast<std::size_t>(wrap(Column, m_Width))];
    }

    std::int32_t getWidth() const { return m_Width; }
    std::int32_t getHeight() const { return m_Height; }

private:
    static std::int32_t wrap(std::int32_t Value, std::int32_t Size)
    {
        const std::int32_t Rest = Value % Size;
        return Rest < 0 ? Rest + Size : Rest;
    }

    std::int32_t m_Width;
    std::int32_t m_Height;
    std::vector<std::int32_t> m_Cells;
};

} // namespace norva::worldmap
