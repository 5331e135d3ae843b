#include "config/pinnedcharacters.h"

#include <QString>

namespace norva::config
{

QJsonArray pinnedCharactersToJson(const TPinnedCharacters& PinnedCharacters)
{
    QJsonArray Array;
    for (const QByteArray& Entry : PinnedCharacters)
    {
        Array.append(QString::fromLatin1(Entry.toHex()));
    }
    return Array;
}

TPinnedCharacters pinnedCharactersFromJson(const QJsonArray& Array)
{
    TPinnedCharacters PinnedCharacters;
    for (const QJsonValue& Element : Array)
    {
        PinnedCharacters.insert(QByteArray::fromHex(Element.toString().toLocal8Bit()));
    }
    return PinnedCharacters;
}

} // namespace norva::config
