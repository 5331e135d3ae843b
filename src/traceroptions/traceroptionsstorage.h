#pragma once

#include <QObject>
#include <QString>

#include <set>

namespace norva::traceroptions
{

// The options that say who may locate the player: everyone, or the allowed groups (guild, party,
// VIPs, the character whitelist, the guild whitelist), with both whitelists. The server owns
// them; the storage changes only when the server reports them. Names are kept exactly as given,
// ordered case-sensitively. GUI thread only.
class TTracerOptionsStorage : public QObject
{
    Q_OBJECT

public:
    using TNames = std::set<QString>;

    TTracerOptionsStorage() = default;
    ~TTracerOptionsStorage() override = default;

    virtual bool allowEveryone() const;
    // Announces only a change.
    virtual void setAllowEveryone(bool AllowEveryone);
    virtual bool allowGuild() const;
    virtual bool allowParty() const;
    virtual bool allowVIPs() const;
    virtual bool allowCharacterWhitelist() const;
    virtual bool allowGuildWhitelist() const;
    // Stores all five; announces once when at least one changed.
    virtual void setAllowedGroups(bool AllowGuild, bool AllowParty, bool AllowVIPs, bool AllowCharacterWhitelist,
                                  bool AllowGuildWhitelist);
    virtual TNames characterWhitelist() const;
    // The four list changes announce once when the number of names changed.
    virtual void addToCharacterWhitelist(const TNames& Names);
    virtual void removeFromCharacterWhitelist(const TNames& Names);
    virtual TNames guildWhitelist() const;
    virtual void addToGuildWhitelist(const TNames& Names);
    virtual void removeFromGuildWhitelist(const TNames& Names);

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();

private:
    bool m_AllowEveryone = false;
    bool m_AllowGuild = true;
    bool m_AllowParty = true;
    bool m_AllowVIPs = false;
    bool m_AllowCharacterWhitelist = false;
    bool m_AllowGuildWhitelist = false;
    TNames m_CharacterWhitelist;
    TNames m_GuildWhitelist;
};

} // namespace norva::traceroptions
