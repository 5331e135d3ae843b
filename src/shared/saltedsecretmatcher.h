#pragma once

#include <QByteArray>
#include <QString>

namespace shared
{

// Tells whether a text contains a secret (a password) without keeping the secret: it holds only
// the secret's length and the SHA-256 of a random salt followed by the secret, and compares every
// stretch of that length of a text the same way. Case-sensitive. An empty secret is found nowhere.
class TSaltedSecretMatcher
{
public:
    TSaltedSecretMatcher() = default;
    explicit TSaltedSecretMatcher(const QString& Secret);

    bool isEmpty() const { return m_SecretLength == 0; }
    bool isFoundIn(const QString& Text) const;
    // Forgets the salt and the digest; the matcher then finds nothing.
    void clear();

private:
    QByteArray digestOf(const QStringRef& Candidate) const;

    QByteArray m_Salt;
    QByteArray m_Digest;
    int m_SecretLength = 0;
};

} // namespace shared
