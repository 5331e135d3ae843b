#pragma once

#include <QByteArray>

namespace shared
{

// Message digests as raw bytes (not hexadecimal).
class THashHelper
{
public:
    THashHelper() = default;
    virtual ~THashHelper() = default;

    virtual QByteArray sha256(const QByteArray& Data) const;
    virtual QByteArray sha1(const QByteArray& Data) const;
    // Whether the SHA-256 of Data equals ExpectedDigest byte for byte.
    virtual bool verifySha256(const QByteArray& ExpectedDigest, const QByteArray& Data) const;
};

} // namespace shared
