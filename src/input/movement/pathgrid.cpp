#include "input/movement/pathgrid.h"

#include "input/movement/myexception.h"

#include <string>

namespace norva::input
{

TPathGrid::TPathGrid(int32_t XMin, int32_t YMin, int32_t Width, int32_t Height)
    : m_XMin(XMin)
    , m_YMin(YMin)
    , m_Width(Width)
    , m_Height(Height)
    , m_Nodes(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height))
{
}

TPathNode& TPathGrid::at(int32_t X, int32_t Y)
{
    const int64_t Column = int64_t(X) - m_XMin;
    const int64_t Row = int64_t(Y) - m_YMin;
    if (Column < 0 || Column >= m_Width || Row < 0 || Row >= m_Height)
    {
        const std::string Text = "index out of range (original x: " + std::to_string(X) +
                                 ", original y: " + std::to_string(Y) + ", x: " + std::to_string(Column) +
                                 ", y: " + std::to_string(Row) + ", xmin: " + std::to_string(m_XMin) +
                                 ", ymin: " + std::to_string(m_YMin) + ", dx: " + std::to_string(m_Width) +
                                 ", dy: " + std::to_string(m_Height) + ")";
        throw TMyException(__FILE__, __LINE__, Text);
    }
    return m_Nodes[static_cast<std::size_t>(Column + Row * m_Width)];
}

} // namespace norva::input
