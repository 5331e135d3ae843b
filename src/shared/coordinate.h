#pragma once

#include <cstdint>

namespace shared
{

// A position of three 32-bit integers; the world map's coordinate kinds build on it. A polymorphic
// value: copied by value everywhere, its virtual table is its only overhead.
class TCoordinate
{
public:
    TCoordinate() = default;
    TCoordinate(int32_t X, int32_t Y, int32_t Z)
        : m_X(X)
        , m_Y(Y)
        , m_Z(Z)
    {
    }
    TCoordinate(const TCoordinate&) = default;
    TCoordinate(TCoordinate&&) = default;
    TCoordinate& operator=(const TCoordinate&) = default;
    TCoordinate& operator=(TCoordinate&&) = default;
    virtual ~TCoordinate() = default;

    // The componentwise sum of both operands.
    virtual TCoordinate operator+(const TCoordinate& Other) const
    {
        return TCoordinate(m_X + Other.m_X, m_Y + Other.m_Y, m_Z + Other.m_Z);
    }

    int32_t getX() const { return m_X; }
    int32_t getY() const { return m_Y; }
    int32_t getZ() const { return m_Z; }
    void setX(int32_t X) { m_X = X; }
    void setY(int32_t Y) { m_Y = Y; }
    void setZ(int32_t Z) { m_Z = Z; }

    bool operator==(const TCoordinate& Other) const
    {
        return m_X == Other.m_X && m_Y == Other.m_Y && m_Z == Other.m_Z;
    }
    bool operator!=(const TCoordinate& Other) const { return !(*this == Other); }
    // Lexicographic: x first, then y, then z.
    bool operator<(const TCoordinate& Other) const
    {
        if (m_X != Other.m_X)
        {
            return m_X < Other.m_X;
        }
        if (m_Y != Other.m_Y)
        {
            return m_Y < Other.m_Y;
        }
        return m_Z < Other.m_Z;
    }

private:
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Z = 0;
};

// A size or a difference: x, y and z read as width, height and depth.
class TExtent : public TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    TExtent() = default;
};

} // namespace shared
