#pragma once

#include <QColor>

#include <cstdint>

namespace norva::appearances
{

// The four colours of an outfit and a key that mixes them for hashing.
struct TOutfitColors
{
    QColor Head;
    QColor Torso;
    QColor Legs;
    QColor Detail;
    std::uint32_t ColorKey = 0;

    // Key = rgba(detail) * 13 ^ rgba(legs) * 11 ^ rgba(torso) * 7 ^ rgba(head), modulo 2^32.
    static TOutfitColors fromColors(const QColor& Head, const QColor& Torso, const QColor& Legs, const QColor& Detail)
    {
        const std::uint32_t Key = std::uint32_t(Detail.rgba()) * 13u ^ std::uint32_t(Legs.rgba()) * 11u ^
                                  std::uint32_t(Torso.rgba()) * 7u ^ std::uint32_t(Head.rgba());
        return {Head, Torso, Legs, Detail, Key};
    }
};

} // namespace norva::appearances
