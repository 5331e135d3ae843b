#include "shared/xteahelper.h"

#include <crypto++/filters.h>
#include <crypto++/modes.h>
#include <crypto++/osrng.h>
#include <crypto++/secblock.h>
#include <crypto++/tea.h>

#include <stdexcept>
#include <string>

namespace shared
{

namespace
{

constexpr int LITTLE_ENDIAN_ORDER = 1;
constexpr int BIG_ENDIAN_ORDER = 0;
constexpr int KEY_LENGTH = 16;
constexpr int BLOCK_LENGTH = 8;

} // namespace

QByteArray convertUInt32ByteOrder(int FromOrder, int ToOrder, const QByteArray& Data)
{
    const bool fromLittle = FromOrder == LITTLE_ENDIAN_ORDER;
    const bool toLittle = ToOrder == LITTLE_ENDIAN_ORDER;
    QByteArray result(Data);
    if (fromLittle == toLittle)
    {
        return result;
    }
    char* bytes = result.data();
    for (int offset = 0; offset + 4 <= result.size(); offset += 4)
    {
        std::swap(bytes[offset], bytes[offset + 3]);
        std::swap(bytes[offset + 1], bytes[offset + 2]);
    }
    return result;
}

struct TXteaHelper::TCipherState
{
    CryptoPP::AutoSeededRandomPool randomPool;
    CryptoPP::SecByteBlock key{KEY_LENGTH};
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption encryption;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption decryption;

    void rekey()
    {
        encryption.SetKey(key.data(), key.size());
        decryption.SetKey(key.data(), key.size());
    }
};

namespace
{

// The cipher works on big-endian words: the words of data in the other order are swapped in place.
void swapWordsUnlessBigEndian(int WordByteOrder, CryptoPP::byte* pBytes, size_t Size)
{
    if (WordByteOrder != LITTLE_ENDIAN_ORDER)
    {
        return;
    }
    for (size_t offset = 0; offset + 4 <= Size; offset += 4)
    {
        std::swap(pBytes[offset], pBytes[offset + 3]);
        std::swap(pBytes[offset + 1], pBytes[offset + 2]);
    }
}

QByteArray runFilter(CryptoPP::StreamTransformation& Transformation, const QByteArray& Input)
{
    std::string output;
    output.reserve(static_cast<size_t>(Input.size()));
    CryptoPP::StringSource source(
        reinterpret_cast<const CryptoPP::byte*>(Input.constData()), static_cast<size_t>(Input.size()), true,
        new CryptoPP::StreamTransformationFilter(Transformation, new CryptoPP::StringSink(output),
                                                 CryptoPP::BlockPaddingSchemeDef::NO_PADDING));
    return QByteArray(output.data(), static_cast<int>(output.size()));
}

} // namespace

TXteaHelper::TXteaHelper(int WordByteOrder)
    : m_WordByteOrder(WordByteOrder)
    , m_pState(std::make_unique<TCipherState>())
{
    m_pState->randomPool.GenerateBlock(m_pState->key.data(), m_pState->key.size());
    m_pState->rekey();
}

// The key block wipes itself when the state goes away.
TXteaHelper::~TXteaHelper() = default;

void TXteaHelper::setKey(const QByteArray& Key)
{
    if (Key.size() != KEY_LENGTH)
    {
        throw std::invalid_argument("XTEA Keylength is invalid");
    }
    const QByteArray converted = convertUInt32ByteOrder(m_WordByteOrder, BIG_ENDIAN_ORDER, Key);
    std::copy(converted.constBegin(), converted.constEnd(), reinterpret_cast<char*>(m_pState->key.data()));
    m_pState->rekey();
}

QByteArray TXteaHelper::getKey() const
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(m_pState->key.data()),
                                   static_cast<int>(m_pState->key.size()));
}

QByteArray TXteaHelper::encrypt(const QByteArray& Plain)
{
    QByteArray padded(Plain);
    while (padded.size() % BLOCK_LENGTH != 0)
    {
        padded.append(static_cast<char>(m_pState->randomPool.GenerateByte()));
    }
    const QByteArray words = convertUInt32ByteOrder(m_WordByteOrder, BIG_ENDIAN_ORDER, padded);
    return convertUInt32ByteOrder(BIG_ENDIAN_ORDER, m_WordByteOrder, runFilter(m_pState->encryption, words));
}

QByteArray TXteaHelper::decrypt(const QByteArray& Cipher)
{
    if (Cipher.size() % BLOCK_LENGTH != 0)
    {
        throw std::invalid_argument("Wrong size of data to decrypt");
    }
    // One copy, decrypted in place: every received packet passes here.
    QByteArray plain(Cipher.constData(), Cipher.size());
    if (plain.isEmpty())
    {
        return plain;
    }
    auto* bytes = reinterpret_cast<CryptoPP::byte*>(plain.data());
    const auto size = static_cast<size_t>(plain.size());
    swapWordsUnlessBigEndian(m_WordByteOrder, bytes, size);
    m_pState->decryption.ProcessData(bytes, bytes, size);
    swapWordsUnlessBigEndian(m_WordByteOrder, bytes, size);
    return plain;
}

} // namespace shared
