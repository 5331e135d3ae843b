#pragma once

// The seeded damage that the tests of the fuzz paths put their seeds through: 1 to MaxChanges
// changes, each a byte replaced by any byte, a byte replaced by one typical of the format, a byte
// inserted or a byte removed, all drawn from Random so that a run repeats.

#include <QByteArray>

#include <random>

namespace norva::test
{

// Damages Bytes; TypicalByte and InsertedByte draw the format's bytes from Random.
template <typename TTypicalByte, typename TInsertedByte>
void damageSeeded(QByteArray& Bytes, std::mt19937& Random, int MaxChanges, TTypicalByte TypicalByte,
                  TInsertedByte InsertedByte)
{
    const int Changes = 1 + static_cast<int>(Random() % static_cast<unsigned>(MaxChanges));
    for (int Change = 0; Change < Changes && !Bytes.isEmpty(); ++Change)
    {
        const int Position = static_cast<int>(Random() % static_cast<unsigned>(Bytes.size()));
        switch (Random() % 4)
        {
        case 0:
            Bytes[Position] = static_cast<char>(Random() % 256);
            break;
        case 1:
            Bytes[Position] = TypicalByte(Random);
            break;
        case 2:
            Bytes.insert(Position, InsertedByte(Random));
            break;
        default:
            Bytes.remove(Position, 1);
            break;
        }
    }
}

// JSON's punctuation and number characters, in up to three places.
inline void damageJsonSeeded(QByteArray& Bytes, std::mt19937& Random)
{
    damageSeeded(
        Bytes, Random, 3, [](std::mt19937& R) { return "{}[]\":,0-e"[R() % 10]; },
        [](std::mt19937& R) { return "-1e99"[R() % 5]; });
}

// All bits clear or set, and any inserted byte, in up to four places.
inline void damageBinarySeeded(QByteArray& Bytes, std::mt19937& Random)
{
    damageSeeded(
        Bytes, Random, 4, [](std::mt19937& R) { return static_cast<char>(R() % 2 == 0 ? 0x00 : 0xFF); },
        [](std::mt19937& R) { return static_cast<char>(R() % 256); });
}

} // namespace norva::test
