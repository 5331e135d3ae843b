#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::cyclopedia
{

// One member of the party hunt as the server reports it. The storage fills the display name and
// the balance.
struct TPartyMemberData
{
    std::uint32_t characterID = 0;
    QString name;
    bool isInParty = false;
    std::uint64_t gain = 0;
    std::uint64_t waste = 0;
    std::int64_t balance = 0;
    std::uint32_t damage = 0;
    std::uint32_t healing = 0;
};

// The party hunt analyser's state: the members with their figures and the party's totals, the
// loot valuation, when the party hunt started and who leads it. Fed by the server's party hunt
// messages; the widget's local reset sets everything back to 0. GUI thread only.
class TPartyHuntStorage : public QObject
{
    Q_OBJECT

public:
    using TMemberNames = QHash<std::uint32_t, QString>;

    TPartyHuntStorage();
    ~TPartyHuntStorage() override;

    // Takes the names when they are given and differ; an empty member list forgets every name.
    // The members are replaced, their names and balances filled and the totals recomputed when
    // any member's reported figures differ, then partyHuntDataChanged follows.
    void setPartyMembers(const std::vector<TPartyMemberData>& Members, const TMemberNames& Names);
    // Fills every member's display name (the translation of "dummy_unknown" for an id without a
    // name) and balance and the three totals; emits nothing.
    void recomputeTotals();

    // Each setter stores and signals only a change. The leader's setter recomputes the totals
    // before its signal.
    void setLootType(bool LootType);
    // Seconds since the Unix epoch; 0 for no party hunt.
    void setSessionStart(std::int32_t SessionStart);
    void setPartyLeaderID(std::uint32_t PartyLeaderID);

    const std::vector<TPartyMemberData>& getMembers() const { return m_Members; }
    const TMemberNames& getMemberNames() const { return m_MemberNames; }
    // True: the leader's prices; false: market prices.
    bool getLootType() const { return m_LootType; }
    std::int32_t getSessionStart() const { return m_SessionStart; }
    std::uint32_t getPartyLeaderID() const { return m_PartyLeaderID; }
    std::uint64_t getTotalGain() const { return m_TotalGain; }
    std::uint64_t getTotalWaste() const { return m_TotalWaste; }
    std::int64_t getTotalBalance() const { return m_TotalBalance; }

signals:
    void partyHuntDataChanged();
    void lootTypeChanged();
    void sessionStartChanged();
    void partyLeaderIDChanged();

private:
    std::vector<TPartyMemberData> m_Members;
    TMemberNames m_MemberNames;
    bool m_LootType = false;
    std::int32_t m_SessionStart = 0;
    std::uint32_t m_PartyLeaderID = 0;
    std::uint64_t m_TotalGain = 0;
    std::uint64_t m_TotalWaste = 0;
    std::int64_t m_TotalBalance = 0;
};

} // namespace norva::cyclopedia
