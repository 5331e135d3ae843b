#include "shared/saltedsecretmatcher.h"

#include "shared/hashhelper.h"

#include <QRandomGenerator>

#include <algorithm>

namespace shared
{

namespace
{

constexpr int SaltLength = 16;

} // namespace

TSaltedSecretMatcher::TSaltedSecretMatcher(const QString& Secret)
{
    if (Secret.isEmpty())
    {
        return;
    }
    m_Salt.resize(SaltLength);
    QRandomGenerator::system()->generate(m_Salt.begin(), m_Salt.end());
    m_SecretLength = Secret.size();
    m_Digest = digestOf(QStringRef(&Secret));
}

bool TSaltedSecretMatcher::isFoundIn(const QString& Text) const
{
    if (isEmpty() || Text.size() < m_SecretLength)
    {
        return false;
    }
    for (int Start = 0; Start + m_SecretLength <= Text.size(); ++Start)
    {
        if (digestOf(Text.midRef(Start, m_SecretLength)) == m_Digest)
        {
            return true;
        }
    }
    return false;
}

void TSaltedSecretMatcher::clear()
{
    std::fill(m_Salt.begin(), m_Salt.end(), '\0');
    std::fill(m_Digest.begin(), m_Digest.end(), '\0');
    m_Salt.clear();
    m_Digest.clear();
    m_SecretLength = 0;
}

QByteArray TSaltedSecretMatcher::digestOf(const QStringRef& Candidate) const
{
    // The UTF-16 units as they are, so a stretch of the text compares exactly as a QString would.
    QByteArray Data = m_Salt;
    Data.append(reinterpret_cast<const char*>(Candidate.unicode()), Candidate.size() * int(sizeof(QChar)));
    QByteArray Digest = THashHelper().sha256(Data);
    std::fill(Data.begin(), Data.end(), '\0');
    return Digest;
}

} // namespace shared
