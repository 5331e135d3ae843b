#include "quickloot/quicklootblackwhiteliststorage.h"

#include <QDebug>
#include <QJsonArray>

#include <cmath>
#include <stdexcept>

namespace norva::quickloot
{
namespace
{
const QString ListTypeKey = QStringLiteral("listType");
const QString BlacklistTypesKey = QStringLiteral("blacklistTypes");
const QString WhitelistTypesKey = QStringLiteral("whitelistTypes");
const QString BlacklistName = QStringLiteral("blacklist");
const QString WhitelistName = QStringLiteral("whitelist");

QJsonArray idsToJson(const std::unordered_set<quint16>& Ids)
{
    QJsonArray Array;
    for (const quint16 Id : Ids)
    {
        Array.append(static_cast<int>(Id));
    }
    return Array;
}

void readIds(const QJsonObject& Object, const QString& Key, std::unordered_set<quint16>& Ids)
{
    const QJsonValue Value = Object.value(Key);
    if (!Value.isArray())
    {
        return;
    }
    for (const QJsonValue Element : Value.toArray())
    {
        if (Ids.size() >= TQuickLootBlackWhitelistStorage::MaximumListSize)
        {
            break;
        }
        const double Number = Element.toDouble();
        // Ids wider than 16 bits keep their low bits; a number beyond any integer is no id.
        if (Element.isDouble() && std::fabs(Number) < 9.0e18)
        {
            Ids.insert(static_cast<quint16>(static_cast<qint64>(Number)));
        }
    }
}

} // namespace

QString TQuickLootBlackWhitelistStorage::getJsonKey() const
{
    return QStringLiteral("lootBlackWhitelist");
}

QJsonObject TQuickLootBlackWhitelistStorage::toJson() const
{
    QString ListTypeName;
    switch (m_ListType)
    {
    case BlacklistType:
        ListTypeName = BlacklistName;
        break;
    case WhitelistType:
        ListTypeName = WhitelistName;
        break;
    default:
        throw std::runtime_error("Unhandled enum value");
    }
    return QJsonObject{{ListTypeKey, ListTypeName},
                       {BlacklistTypesKey, idsToJson(m_Blacklist)},
                       {WhitelistTypesKey, idsToJson(m_Whitelist)}};
}

void TQuickLootBlackWhitelistStorage::fromJson(const QJsonObject& Object)
{
    if (Object.contains(ListTypeKey))
    {
        m_ListType = Object.value(ListTypeKey).toString() == WhitelistName ? WhitelistType : BlacklistType;
    }
    activeList().clear();
    emit configurationChangedFromUserInput();
    readIds(Object, BlacklistTypesKey, m_Blacklist);
    readIds(Object, WhitelistTypesKey, m_Whitelist);
}

bool TQuickLootBlackWhitelistStorage::addObject(quint16 ObjectTypeId)
{
    std::unordered_set<quint16>& List = activeList();
    if (List.size() >= MaximumListSize || List.count(ObjectTypeId) != 0)
    {
        return false;
    }
    List.insert(ObjectTypeId);
    emit configurationChangedFromUserInput();
    return true;
}

bool TQuickLootBlackWhitelistStorage::containsObject(quint16 ObjectTypeId) const
{
    return activeList().count(ObjectTypeId) != 0;
}

void TQuickLootBlackWhitelistStorage::removeObject(quint16 ObjectTypeId)
{
    if (activeList().erase(ObjectTypeId) != 0)
    {
        emit configurationChangedFromUserInput();
    }
}

void TQuickLootBlackWhitelistStorage::clearActiveList()
{
    activeList().clear();
    emit configurationChangedFromUserInput();
}

void TQuickLootBlackWhitelistStorage::setListType(qint32 ListType)
{
    if (ListType == m_ListType)
    {
        return;
    }
    if (ListType != BlacklistType && ListType != WhitelistType)
    {
        // Such a type could never be written to the character's file.
        qWarning() << "Ignoring unknown quick-loot list type" << ListType;
        return;
    }
    m_ListType = ListType;
    emit configurationChangedFromUserInput();
}

std::unordered_set<quint16>& TQuickLootBlackWhitelistStorage::activeList()
{
    return m_ListType == BlacklistType ? m_Blacklist : m_Whitelist;
}

const std::unordered_set<quint16>& TQuickLootBlackWhitelistStorage::activeList() const
{
    return m_ListType == BlacklistType ? m_Blacklist : m_Whitelist;
}

} // namespace norva::quickloot

#include "moc_quicklootblackwhiteliststorage.cpp"
