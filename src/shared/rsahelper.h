#pragma once

#include <QByteArray>

#include <memory>

namespace shared
{

// Textbook RSA (c = x^e mod n) with the game server's public key, on blocks the caller lays
// out; the block is filled up to the key's length with random bytes at its least significant
// end. There is no standard padding scheme: the peer expects exactly this.
class TRsaHelper
{
public:
    TRsaHelper();
    virtual ~TRsaHelper();
    TRsaHelper(const TRsaHelper&) = delete;
    TRsaHelper& operator=(const TRsaHelper&) = delete;

    // Modulus as big-endian bytes, public exponent 65537. Throws std::runtime_error "Rsa public
    // key validation failed" for an unusable key (the previous key then stays).
    virtual void setPublicKey(const QByteArray& Modulus);
    // Returns exactly as many bytes as the modulus has. Throws std::invalid_argument when no key
    // is set, when Plain is longer than the modulus, or when the padded block would not be below
    // the modulus: such a block would be reduced modulo n and the peer could not recover it.
    virtual QByteArray encrypt(const QByteArray& Plain);

private:
    struct TState;
    std::unique_ptr<TState> m_pState;
};

} // namespace shared
