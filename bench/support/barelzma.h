#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

namespace benchmark
{
class State;
}

namespace norva::bench
{

// Times liblzma alone (its "alone" decoder reads the properties and the size field itself) on the
// LZMA streams inside packed sprite-sheet containers, without the client's container code: the
// floor under the client's own decoding. Skips with an error when one is not a container or a
// stream does not decode. Returns how many streams each iteration decodes.
std::size_t runBareLzmaDecode(benchmark::State& State, const std::vector<QByteArray>& PackedContainers);

} // namespace norva::bench
