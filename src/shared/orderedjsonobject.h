#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <utility>
#include <vector>

namespace shared
{

// A JSON object that keeps its members in the order they were added. QJsonObject keeps its keys
// sorted; a web service that expects the members of a request in a fixed order gets them from
// this one.
class TOrderedJsonObject
{
public:
    // Appends the member after those added before.
    TOrderedJsonObject& insert(const QString& Key, const QJsonValue& Value);

    // The compact JSON text of the members, in their order.
    QByteArray toJson() const;
    // The same members as a QJsonObject, for reading them back.
    QJsonObject toObject() const;

private:
    std::vector<std::pair<QString, QJsonValue>> m_Members;
};

} // namespace shared
