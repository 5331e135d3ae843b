#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"

#include "shared/xteahelper.h"

#include <crypto++/osrng.h>
#include <crypto++/secblock.h>

namespace norva::authentication
{

namespace
{

// The game connection's XTEA words are little-endian.
constexpr int LITTLE_ENDIAN_WORDS = 1;

void wipe(QString& Text)
{
    Text.fill(QChar(u'\0'));
    Text.clear();
}

} // namespace

struct TAuthenticationAndEncryptionInfo::TKeyState
{
    // SecByteBlock zeroes its memory before freeing it.
    CryptoPP::SecByteBlock key{ENCRYPTION_KEY_LENGTH};
    // Reads the operating system's random source on every call; nothing is seeded here.
    CryptoPP::NonblockingRng randomSource;
};

TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo()
    : m_pKeyState(std::make_unique<TKeyState>())
    , m_pXteaHelper(std::make_shared<::shared::TXteaHelper>(LITTLE_ENDIAN_WORDS))
{
    std::fill(m_pKeyState->key.begin(), m_pKeyState->key.end(), CryptoPP::byte(0));
}

TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo()
{
    wipe(m_SessionKey);
    wipe(m_Password);
    wipe(m_SessionKeyHash);
    wipe(m_SecondaryLoginToken);
}

void TAuthenticationAndEncryptionInfo::generateEncryptionKey()
{
    m_pKeyState->randomSource.GenerateBlock(m_pKeyState->key.data(), m_pKeyState->key.size());
    m_pXteaHelper->setKey(getEncryptionKey());
}

QByteArray TAuthenticationAndEncryptionInfo::getEncryptionKey() const
{
    return QByteArray(reinterpret_cast<const char*>(m_pKeyState->key.data()),
                      static_cast<int>(m_pKeyState->key.size()));
}

std::shared_ptr<::shared::TXteaHelper> TAuthenticationAndEncryptionInfo::getXteaHelper() const
{
    return m_pXteaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(const QString& CharacterName)
{
    m_CharacterName = CharacterName;
}

QString TAuthenticationAndEncryptionInfo::getCharacterName() const
{
    return m_CharacterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKey(const QString& SessionKey)
{
    m_SessionKey = SessionKey;
}

QString TAuthenticationAndEncryptionInfo::getSessionKey() const
{
    return m_SessionKey;
}

void TAuthenticationAndEncryptionInfo::setEmail(const QString& Email)
{
    m_Email = Email;
}

QString TAuthenticationAndEncryptionInfo::getEmail() const
{
    return m_Email;
}

void TAuthenticationAndEncryptionInfo::setPassword(const QString& Password)
{
    m_Password = Password;
}

QString TAuthenticationAndEncryptionInfo::getPassword() const
{
    return m_Password;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyHash(const QString& SessionKeyHash)
{
    m_SessionKeyHash = SessionKeyHash;
}

QString TAuthenticationAndEncryptionInfo::getSessionKeyHash() const
{
    return m_SessionKeyHash;
}

void TAuthenticationAndEncryptionInfo::setSecondaryLoginToken(const QString& Token)
{
    m_SecondaryLoginToken = Token;
}

QString TAuthenticationAndEncryptionInfo::getSecondaryLoginToken() const
{
    return m_SecondaryLoginToken;
}

void TAuthenticationAndEncryptionInfo::setAppearancesVersion(int32_t AppearancesVersion)
{
    m_AppearancesVersion = AppearancesVersion;
}

int32_t TAuthenticationAndEncryptionInfo::getAppearancesVersion() const
{
    return m_AppearancesVersion;
}

bool TAuthenticationAndEncryptionInfo::isSecondaryConnectionReady() const
{
    return m_SecondaryConnectionReady;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnectionReady()
{
    m_SecondaryConnectionReady = true;
}

void TAuthenticationAndEncryptionInfo::clearAccountCredentials()
{
    wipe(m_Email);
    wipe(m_Password);
}

void TAuthenticationAndEncryptionInfo::clearSessionSecrets()
{
    wipe(m_SessionKey);
    wipe(m_SessionKeyHash);
    wipe(m_SecondaryLoginToken);
}

} // namespace norva::authentication
