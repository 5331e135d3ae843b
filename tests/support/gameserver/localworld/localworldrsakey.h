#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace norva::test
{

// The local world's RSA key pair (1024 bits, public exponent 65537). The private half stays with
// the server; the client is configured with the modulus as 256 hexadecimal digits in config.ini
// [NETWORK] "gameserverRsaPublicKey". Key pairs are made here, never committed.
class TLocalWorldRsaKey
{
public:
    static constexpr int KEY_BYTES = 128;

    TLocalWorldRsaKey(const TLocalWorldRsaKey& Other);
    TLocalWorldRsaKey& operator=(const TLocalWorldRsaKey& Other);
    ~TLocalWorldRsaKey();

    // A new pair from the system's random source.
    static TLocalWorldRsaKey generate();
    // One pair for the whole test program: the one the build made for all tests
    // (<build>/tests/support/gameserver/localworld/localworld.key), or one made on first use where
    // the build has none, since making one takes a moment.
    static const TLocalWorldRsaKey& forThisProgram();
    // Reads a private key file written by saveToFile; throws std::runtime_error when it cannot.
    static TLocalWorldRsaKey loadFromFile(const QString& Path);
    // The private key, DER-encoded (PKCS #8). Throws std::runtime_error when it cannot write.
    void saveToFile(const QString& Path) const;

    // The modulus as 256 upper-case hexadecimal digits, as the client's setting takes it.
    QString getModulusHex() const;
    // The block a client encrypted with the modulus: c^d mod n as 128 big-endian bytes. Throws
    // std::invalid_argument when Cipher does not have 128 bytes.
    QByteArray decryptBlock(const QByteArray& Cipher) const;

private:
    struct TKey;
    explicit TLocalWorldRsaKey(std::unique_ptr<TKey> Key);

    std::unique_ptr<TKey> m_pKey;
};

} // namespace norva::test
