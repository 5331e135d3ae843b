#include "shared/hashhelper.h"

#include <crypto++/filters.h>
#include <crypto++/sha.h>

namespace shared
{

namespace
{

template <typename THash>
QByteArray digest(const QByteArray& Data)
{
    THash hash;
    QByteArray result(static_cast<int>(THash::DIGESTSIZE), '\0');
    CryptoPP::StringSource source(
        reinterpret_cast<const CryptoPP::byte*>(Data.constData()), static_cast<size_t>(Data.size()), true,
        new CryptoPP::HashFilter(hash, new CryptoPP::ArraySink(reinterpret_cast<CryptoPP::byte*>(result.data()),
                                                               static_cast<size_t>(result.size()))));
    return result;
}

} // namespace

QByteArray THashHelper::sha256(const QByteArray& Data) const
{
    return digest<CryptoPP::SHA256>(Data);
}

QByteArray THashHelper::sha1(const QByteArray& Data) const
{
    return digest<CryptoPP::SHA1>(Data);
}

bool THashHelper::verifySha256(const QByteArray& ExpectedDigest, const QByteArray& Data) const
{
    return sha256(Data) == ExpectedDigest;
}

} // namespace shared
