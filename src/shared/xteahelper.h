#pragma once

#include <QByteArray>

#include <memory>

namespace CryptoPP
{
class AutoSeededRandomPool;
}

namespace shared
{

// Reads Data as consecutive 32-bit words in FromOrder and writes them in ToOrder (1 is
// little-endian, any other value big-endian). Data must hold whole words.
QByteArray convertUInt32ByteOrder(int FromOrder, int ToOrder, const QByteArray& Data);

// XTEA (32 cycles, ECB, no block padding) over whole payloads with a 16-byte session key. The
// cipher library works on big-endian words; the words of the key and the data are taken in the
// order given at construction (the game connection uses little-endian words).
class TXteaHelper
{
public:
    explicit TXteaHelper(int WordByteOrder);
    virtual ~TXteaHelper();
    TXteaHelper(const TXteaHelper&) = delete;
    TXteaHelper& operator=(const TXteaHelper&) = delete;

    // Throws std::invalid_argument "XTEA Keylength is invalid" unless Key has 16 bytes; the
    // previous key then stays active.
    virtual void setKey(const QByteArray& Key);
    // The key as held for the cipher (big-endian words), without a copy: valid while this object
    // lives and its key is unchanged.
    virtual QByteArray getKey() const;
    // Pads with 0..7 random bytes to whole blocks; the padded length is not recorded.
    virtual QByteArray encrypt(const QByteArray& Plain);
    // Throws std::invalid_argument "Wrong size of data to decrypt" unless the length is a
    // multiple of 8.
    virtual QByteArray decrypt(const QByteArray& Cipher);

private:
    struct TCipherState;

    int m_WordByteOrder;
    std::unique_ptr<TCipherState> m_pState;
};

} // namespace shared
