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

    // Every cell back to 15, the grid made for the new size.
    void reset(std::int32_t Width, std::int32_t Height)
    {
        m_Width = Width > 0 ? Width : 1;
        m_Height = Height > 0 ? Height : 1;
        m_Cells.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), 15);
        m_Columns = TWrap{};
        m_Rows = TWrap{};
    }

    // The cell of the square whose map-pixel corner is (32 Column, 32 Row).
    std::int32_t& cell(std::int32_t Column, std::int32_t Row)
    {
        return m_Cells[static_cast<std::size_t>(m_Rows.wrap(Row, m_Height)) * static_cast<std::size_t>(m_Width) +
                       static_cast<std::size_t>(m_Columns.wrap(Column, m_Width))];
    }

    std::int32_t getWidth() const { return m_Width; }
    std::int32_t getHeight() const { return m_Height; }

private:
    // Value modulo Size from the last value's: the squares asked for lie close to each other, and a
    // step from the last one saves the division.
    struct TWrap
    {
        std::int32_t wrap(std::int32_t Value, std::int32_t Size)
        {
            const std::int64_t Step = std::int64_t(Value) - last;
            std::int32_t Rest;
            if (Step > -Size && Step < Size)
            {
                Rest = lastRest + static_cast<std::int32_t>(Step);
                Rest = Rest < 0 ? Rest + Size : (Rest >= Size ? Rest - Size : Rest);
            }
            else
            {
                Rest = Value % Size;
                Rest = Rest < 0 ? Rest + Size : Rest;
            }
            last = Value;
            lastRest = Rest;
            return Rest;
        }
        std::int32_t last = 0;
        std::int32_t lastRest = 0;
    };

    std::int32_t m_Width;
    std::int32_t m_Height;
    std::vector<std::int32_t> m_Cells;
    TWrap m_Columns;
    TWrap m_Rows;
};

} // namespace norva::worldmap
