#pragma once

#include "config/icharacterconfigurationbase.h"

#include <QtGlobal>

#include <cstddef>
#include <unordered_set>

namespace norva::quickloot
{

// The object types quick looting skips (blacklist) or is limited to (whitelist), and which of the
// two lists is in force. Every change is announced, so the quick-loot handler can send the lists
// to the game server.
class TQuickLootBlackWhitelistStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    static constexpr qint32 BlacklistType = 0;
    static constexpr qint32 WhitelistType = 1;
    // Neither list holds more ids than this.
    static constexpr std::size_t MaximumListSize = 500;

    TQuickLootBlackWhitelistStorage() = default;

    QString getJsonKey() const override;
    // Throws std::runtime_error "Unhandled enum value" for a list type outside 0 and 1.
    QJsonObject toJson() const override;
    // Empties the active list (announcing it), then adds the file's ids up to the cap.
    void fromJson(const QJsonObject& Object) override;

    // False when the active list is full or holds the id already.
    bool addObject(quint16 ObjectTypeId);
    bool containsObject(quint16 ObjectTypeId) const;
    void removeObject(quint16 ObjectTypeId);
    void clearActiveList();
    void setListType(qint32 ListType);

    qint32 getListType() const { return m_ListType; }
    const std::unordered_set<quint16>& getBlacklist() const { return m_Blacklist; }
    const std::unordered_set<quint16>& getWhitelist() const { return m_Whitelist; }

private:
    std::unordered_set<quint16>& activeList();
    const std::unordered_set<quint16>& activeList() const;

    qint32 m_ListType = BlacklistType;
    std::unordered_set<quint16> m_Blacklist;
    std::unordered_set<quint16> m_Whitelist;
};

} // namespace norva::quickloot
