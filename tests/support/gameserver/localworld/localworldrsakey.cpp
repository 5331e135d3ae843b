#include "support/gameserver/localworld/localworldrsakey.h"

#include <QFile>

#include <crypto++/filters.h>
#include <crypto++/integer.h>
#include <crypto++/osrng.h>
#include <crypto++/queue.h>
#include <crypto++/rsa.h>

#include <stdexcept>
#include <string>

namespace norva::test
{

struct TLocalWorldRsaKey::TKey
{
    CryptoPP::RSA::PrivateKey key;
};

TLocalWorldRsaKey::TLocalWorldRsaKey(std::unique_ptr<TKey> Key)
    : m_pKey(std::move(Key))
{
}

TLocalWorldRsaKey::TLocalWorldRsaKey(const TLocalWorldRsaKey& Other)
    : m_pKey(std::make_unique<TKey>(*Other.m_pKey))
{
}

TLocalWorldRsaKey& TLocalWorldRsaKey::operator=(const TLocalWorldRsaKey& Other)
{
    m_pKey = std::make_unique<TKey>(*Other.m_pKey);
    return *this;
}

TLocalWorldRsaKey::~TLocalWorldRsaKey() = default;

TLocalWorldRsaKey TLocalWorldRsaKey::generate()
{
    CryptoPP::AutoSeededRandomPool random;
    auto key = std::make_unique<TKey>();
    // A modulus of exactly 1024 bits: the client's block is 128 bytes.
    do
    {
        key->key.Initialize(random, KEY_BYTES * 8, CryptoPP::Integer(65537));
    } while (key->key.GetModulus().ByteCount() != static_cast<unsigned>(KEY_BYTES));
    return TLocalWorldRsaKey(std::move(key));
}

const TLocalWorldRsaKey& TLocalWorldRsaKey::forThisProgram()
{
    static const TLocalWorldRsaKey Key = []
    {
#ifdef NORVA_LOCALWORLD_KEY_FILE
        const QString MadeByBuild = QStringLiteral(NORVA_LOCALWORLD_KEY_FILE);
        if (QFile::exists(MadeByBuild))
        {
            try
            {
                return loadFromFile(MadeByBuild);
            }
            catch (const std::runtime_error&)
            {
                // An unreadable file is as good as none: the program makes its own pair.
            }
        }
#endif
        return generate();
    }();
    return Key;
}

TLocalWorldRsaKey TLocalWorldRsaKey::loadFromFile(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
    {
        throw std::runtime_error("cannot read the private key file " + Path.toStdString());
    }
    const QByteArray der = file.readAll();
    auto key = std::make_unique<TKey>();
    try
    {
        CryptoPP::ByteQueue queue;
        queue.Put(reinterpret_cast<const CryptoPP::byte*>(der.constData()), static_cast<size_t>(der.size()));
        queue.MessageEnd();
        key->key.Load(queue);
    }
    catch (const CryptoPP::Exception& Error)
    {
        throw std::runtime_error("not a private key file: " + Path.toStdString() + " (" + Error.what() + ")");
    }
    if (key->key.GetModulus().ByteCount() != static_cast<unsigned>(KEY_BYTES))
    {
        throw std::runtime_error("the private key in " + Path.toStdString() + " is not a 1024-bit key");
    }
    return TLocalWorldRsaKey(std::move(key));
}

void TLocalWorldRsaKey::saveToFile(const QString& Path) const
{
    std::string der;
    CryptoPP::StringSink sink(der);
    m_pKey->key.Save(sink);
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(der.data(), static_cast<qint64>(der.size())) != static_cast<qint64>(der.size()))
    {
        throw std::runtime_error("cannot write the private key file " + Path.toStdString());
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString TLocalWorldRsaKey::getModulusHex() const
{
    QByteArray bytes(KEY_BYTES, '\0');
    m_pKey->key.GetModulus().Encode(reinterpret_cast<CryptoPP::byte*>(bytes.data()), KEY_BYTES);
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray TLocalWorldRsaKey::decryptBlock(const QByteArray& Cipher) const
{
    if (Cipher.size() != KEY_BYTES)
    {
        throw std::invalid_argument("an RSA block has 128 bytes");
    }
    CryptoPP::AutoSeededRandomPool random;
    const CryptoPP::Integer c(reinterpret_cast<const CryptoPP::byte*>(Cipher.constData()), KEY_BYTES);
    const CryptoPP::Integer m = m_pKey->key.CalculateInverse(random, c);
    QByteArray plain(KEY_BYTES, '\0');
    m.Encode(reinterpret_cast<CryptoPP::byte*>(plain.data()), KEY_BYTES);
    return plain;
}

} // namespace norva::test
