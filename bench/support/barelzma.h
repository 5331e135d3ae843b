#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace norva::bench
{

// The LZMA stream inside one packed sprite-sheet container and the size it unpacks to.
struct TBareLzmaPayload
{
    QByteArray Payload;
    std::size_t UnpackedSize = 0;
};

// The payloads of packed containers without their headers; false when one is not a container.
bool extractBareLzmaPayloads(const std::vector<QByteArray>& PackedContainers, std::vector<TBareLzmaPayload>& Payloads);

// Decodes every payload with liblzma alone (its "alone" decoder reads the properties and the size
// field itself) into Output; false when the decoder cannot be set up or a stream is broken.
bool decodeBareLzma(const std::vector<TBareLzmaPayload>& Payloads, std::vector<std::uint8_t>& Output);

} // namespace norva::bench
