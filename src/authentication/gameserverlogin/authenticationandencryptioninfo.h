#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace shared
{
class TXteaHelper;
}

namespace norva::authentication
{

// What a game-server login needs and produces: the character, the session key and its hash, the
// account's credentials, the appearances version, the XTEA key of the session's encrypted traffic
// and the token of the secondary connection. The key is drawn from the system's random source
// at every primary login and kept in memory that is wiped before it is freed; the XTEA helper
// that holds it is shared with the packet stage, which encrypts and decrypts with it.
class TAuthenticationAndEncryptionInfo
{
public:
    static constexpr int ENCRYPTION_KEY_LENGTH = 16;

    TAuthenticationAndEncryptionInfo();
    virtual ~TAuthenticationAndEncryptionInfo();
    TAuthenticationAndEncryptionInfo(const TAuthenticationAndEncryptionInfo&) = delete;
    TAuthenticationAndEncryptionInfo& operator=(const TAuthenticationAndEncryptionInfo&) = delete;

    // Sixteen fresh random bytes, which become the XTEA helper's key at once.
    virtual void generateEncryptionKey();
    // All zero until the first key is generated.
    virtual QByteArray getEncryptionKey() const;
    virtual std::shared_ptr<::shared::TXteaHelper> getXteaHelper() const;

    virtual void setCharacterName(const QString& CharacterName);
    virtual QString getCharacterName() const;
    virtual void setSessionKey(const QString& SessionKey);
    virtual QString getSessionKey() const;
    virtual void setEmail(const QString& Email);
    virtual QString getEmail() const;
    virtual void setPassword(const QString& Password);
    virtual QString getPassword() const;
    virtual void setSessionKeyHash(const QString& SessionKeyHash);
    virtual QString getSessionKeyHash() const;
    virtual void setSecondaryLoginToken(const QString& Token);
    virtual QString getSecondaryLoginToken() const;
    virtual void setAppearancesVersion(int32_t AppearancesVersion);
    virtual int32_t getAppearancesVersion() const;
    virtual bool isSecondaryConnectionReady() const;
    // Nothing clears the flag again within a session.
    virtual void setSecondaryConnectionReady();

    // Overwrites and empties the e-mail address and the password, which the game-server login
    // itself never sends. The session key and its hash stay: a reconnection logs in with them.
    virtual void clearAccountCredentials();
    // Overwrites and empties the session key, its hash and the secondary-login token: what a
    // session that will not log in again holds.
    virtual void clearSessionSecrets();

private:
    struct TKeyState;

    std::unique_ptr<TKeyState> m_pKeyState;
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    QString m_CharacterName;
    QString m_SessionKey;
    QString m_Email;
    QString m_Password;
    QString m_SessionKeyHash;
    QString m_SecondaryLoginToken;
    int32_t m_AppearancesVersion = 0;
    bool m_SecondaryConnectionReady = false;
};

} // namespace norva::authentication
