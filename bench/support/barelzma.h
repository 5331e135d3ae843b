#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace benchmark
{
class State;
}

namespace norva::bench
{

// liblzma alone on the LZMA streams inside packed containers, one pass at a time, for benchmarks
// that time it beside something else.
class TBareLzmaDecoder
{
public:
    // False when one of them is not a packed container.
    bool prepare(const std::vector<QByteArray>& PackedContainers);
    // Decodes every stream once; false when one does not decode.
    bool decodeAll();
    std::size_t streams() const { return m_Payloads.size(); }
    const std::vector<std::uint8_t>& lastOutput() const { return m_Output; }

private:
    struct TPayload
    {
        QByteArray Payload;
        std::size_t UnpackedSize = 0;
    };
    std::vector<TPayload> m_Payloads;
    std::vector<std::uint8_t> m_Output;
};

// Times liblzma alone (its "alone" decoder reads the properties and the size field itself) on the
// LZMA streams inside packed sprite-sheet containers, without the client's container code: the
// floor under the client's own decoding. Skips with an error when one is not a container or a
// stream does not decode. Returns how many streams each iteration decodes.
std::size_t runBareLzmaDecode(benchmark::State& State, const std::vector<QByteArray>& PackedContainers);

} // namespace norva::bench
