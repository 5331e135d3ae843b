#pragma once

#include <cstdint>

namespace shared
{

// A position of three 32-bit integers; the world map's coordinate kinds build on it.
class TCoordinate
{
public:
    constexpr TCoordinate() = default;
    constexpr TCoordinate(int32_t X, int32_t Y, int32_t Z)
        : m_X(X)
        , m_Y(Y)
        , m_Z(Z)
    {
    }

    constexpr int32_t getX() const { return m_X; }
    constexpr int32_t getY() const { return m_Y; }
    constexpr int32_t getZ() const { return m_Z; }
    void setX(int32_t X) { m_X = X; }
    void setY(int32_t Y) { m_Y = Y; }
    void setZ(int32_t Z) { m_Z = Z; }

    constexpr bool operator==(const TCoordinate& Other) const
    {
        return m_X == Other.m_X && m_Y == Other.m_Y && m_Z == Other.m_Z;
    }
    constexpr bool operator!=(const TCoordinate& Other) const { return !(*this == Other); }

private:
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Z = 0;
};

} // namespace shared
