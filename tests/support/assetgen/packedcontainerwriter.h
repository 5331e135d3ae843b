#pragma once

#include <QByteArray>

#include <cstdint>

// Writes the packed container that the client's ".lzma" files use, so tests and the asset
// generator can make such files without any file from elsewhere.
namespace norva::test::assetgen
{

QByteArray encodeVarint(std::uint64_t Value);

// The LZMA payload: 5 property bytes, the 8 bytes the reader skips, then the raw stream.
QByteArray encodeLzmaPayload(const QByteArray& Data);
QByteArray encodeZpaqPayload(const QByteArray& Data);

// The whole container with the given codec, payload and declared unpacked size, after
// LeadingZeros zero bytes.
QByteArray makeContainer(int Codec, const QByteArray& Payload, std::uint64_t UnpackedSize, int LeadingZeros = 0);

// Convenience: Data packed with LZMA (codec 5 unless given), ZPAQ (codec 6) or stored (codec 0).
QByteArray packLzma(const QByteArray& Data, int Codec = 5, int LeadingZeros = 0);
QByteArray packZpaq(const QByteArray& Data);
QByteArray packStored(const QByteArray& Data);

} // namespace norva::test::assetgen
