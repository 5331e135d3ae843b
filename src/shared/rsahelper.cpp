#include "shared/rsahelper.h"

#include <crypto++/integer.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

#include <stdexcept>

namespace shared
{

namespace
{

constexpr long PUBLIC_EXPONENT = 65537;

CryptoPP::Integer integerFromBigEndian(const QByteArray& Bytes)
{
    return CryptoPP::Integer(reinterpret_cast<const CryptoPP::byte*>(Bytes.constData()),
                             static_cast<size_t>(Bytes.size()), CryptoPP::Integer::UNSIGNED,
                             CryptoPP::BIG_ENDIAN_ORDER);
}

} // namespace

struct TRsaHelper::TState
{
    CryptoPP::RSAFunction publicKey;
    CryptoPP::AutoSeededRandomPool randomPool;
    bool hasKey = false;
};

TRsaHelper::TRsaHelper()
    : m_pState(std::make_unique<TState>())
{
}

TRsaHelper::~TRsaHelper() = default;

void TRsaHelper::setPublicKey(const QByteArray& Modulus)
{
    CryptoPP::RSAFunction candidate;
    candidate.Initialize(integerFromBigEndian(Modulus), CryptoPP::Integer(PUBLIC_EXPONENT));
    if (!candidate.Validate(m_pState->randomPool, 3))
    {
        throw std::runtime_error("Rsa public key validation failed");
    }
    m_pState->publicKey = candidate;
    m_pState->hasKey = true;
}

QByteArray TRsaHelper::encrypt(const QByteArray& Plain)
{
    if (!m_pState->hasKey)
    {
        throw std::invalid_argument("RSA encryption without a public key");
    }
    const CryptoPP::Integer& modulus = m_pState->publicKey.GetModulus();
    const int keyLength = static_cast<int>(modulus.ByteCount());
    if (Plain.size() > keyLength)
    {
        throw std::invalid_argument("RSA block is longer than the key");
    }

    // The block must stay below n whatever the random bytes are, so it is checked with the
    // largest possible filling; an input that could reach n fails every time, not by chance.
    const QByteArray largestBlock = Plain + QByteArray(keyLength - Plain.size(), '\xff');
    if (integerFromBigEndian(largestBlock) >= modulus)
    {
        throw std::invalid_argument("RSA block is not below the modulus");
    }

    QByteArray block(Plain);
    while (block.size() < keyLength)
    {
        block.append(static_cast<char>(m_pState->randomPool.GenerateByte()));
    }
    const CryptoPP::Integer cipher = m_pState->publicKey.ApplyFunction(integerFromBigEndian(block));

    QByteArray result(keyLength, '\0');
    cipher.Encode(reinterpret_cast<CryptoPP::byte*>(result.data()), static_cast<size_t>(keyLength));
    return result;
}

} // namespace shared
