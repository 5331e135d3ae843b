#include "shared/norvaurltools.h"

#include <QDebug>
#include <QRegExp>
#include <QStringList>
#include <QUrl>

namespace norva::shared
{

namespace
{

// Inside the brackets "+-_" is the range from '+' to '_'.
const QRegExp NON_URL_CHARACTER(QStringLiteral("[^a-zA-Z0-9$+-_.;:/?&=]"));
const QRegExp WEIGHT(QStringLiteral("[0-9]+\\.[0-9]{2} oz"));
const QRegExp DOTTED_WORD(QStringLiteral("\\S+\\.\\S+"));
const QRegExp WORD_BOUNDARY(QStringLiteral("\\b"));

} // namespace

bool isWebAddress(const QUrl& Url)
{
    const QString Scheme = Url.scheme().toLower();
    return Url.isValid() && (Scheme == QLatin1String("http") || Scheme == QLatin1String("https"));
}

QUrl webAddressOrNone(const QUrl& Url, const QString& What)
{
    if (Url.isEmpty() || isWebAddress(Url))
    {
        return Url;
    }
    qWarning().noquote() << QStringLiteral("Refused the %1 address that is neither http nor https:").arg(What)
                         << Url.toDisplayString(QUrl::RemoveUserInfo);
    return QUrl();
}

bool TNorvaUrlTools::containsNonUrlCharacter(const QString& Text) const
{
    QRegExp pattern(NON_URL_CHARACTER);
    return pattern.indexIn(Text) != -1;
}

bool TNorvaUrlTools::containsDottedWord(const QString& Text) const
{
    QString copy(Text);
    copy.replace(QRegExp(WEIGHT), QStringLiteral(" weight "));
    QRegExp pattern(DOTTED_WORD);
    return pattern.indexIn(copy) != -1;
}

void TNorvaUrlTools::replaceNonUrlCharacters(QString& Text) const
{
    Text.replace(QRegExp(NON_URL_CHARACTER), QStringLiteral("?"));
}

QString TNorvaUrlTools::neutraliseDottedWords(const QString& Text) const
{
    if (!containsDottedWord(Text))
    {
        return Text;
    }
    // Alternating runs of word characters and other characters.
    const QStringList parts = Text.split(QRegExp(WORD_BOUNDARY), Qt::KeepEmptyParts);
    QStringList result;
    result.append(parts.value(0));
    for (int index = 1; index < parts.size(); ++index)
    {
        const QString& part = parts.at(index);
        if (part == QLatin1String("."))
        {
            QString& chain = result.last();
            chain.append(part);
            if (index + 1 < parts.size())
            {
                chain.append(parts.at(index + 1));
                replaceNonUrlCharacters(chain);
                ++index;
            }
        }
        else
        {
            result.append(part);
        }
    }
    return result.join(QString());
}

} // namespace norva::shared
