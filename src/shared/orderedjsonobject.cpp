#include "shared/orderedjsonobject.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace shared
{

namespace
{

// Qt's own writer does the quoting and escaping: a one-element array, without its brackets.
QByteArray compactJsonOf(const QJsonValue& Value)
{
    const QByteArray Array = QJsonDocument(QJsonArray{Value}).toJson(QJsonDocument::Compact);
    return Array.mid(1, Array.size() - 2);
}

} // namespace

TOrderedJsonObject& TOrderedJsonObject::insert(const QString& Key, const QJsonValue& Value)
{
    m_Members.emplace_back(Key, Value);
    return *this;
}

QByteArray TOrderedJsonObject::toJson() const
{
    QByteArray Text("{");
    for (const auto& [Key, Value] : m_Members)
    {
        if (Text.size() > 1)
        {
            Text += ',';
        }
        Text += compactJsonOf(Key);
        Text += ':';
        Text += compactJsonOf(Value);
    }
    Text += '}';
    return Text;
}

QJsonObject TOrderedJsonObject::toObject() const
{
    QJsonObject Object;
    for (const auto& [Key, Value] : m_Members)
    {
        Object.insert(Key, Value);
    }
    return Object;
}

} // namespace shared
