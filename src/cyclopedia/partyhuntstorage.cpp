#include "cyclopedia/partyhuntstorage.h"

#include <QtGlobal>

namespace norva::cyclopedia
{

namespace
{

bool sameReportedFigures(const TPartyMemberData& A, const TPartyMemberData& B)
{
    return A.characterID == B.characterID && A.name == B.name && A.isInParty == B.isInParty && A.gain == B.gain &&
           A.waste == B.waste && A.damage == B.damage && A.healing == B.healing;
}

// gain − waste in two's complement, so a waste above the gain gives a negative balance.
std::int64_t signedDifference(std::uint64_t Gain, std::uint64_t Waste)
{
    return static_cast<std::int64_t>(Gain - Waste);
}

} // namespace

TPartyHuntStorage::TPartyHuntStorage() = default;
TPartyHuntStorage::~TPartyHuntStorage() = default;

void TPartyHuntStorage::setPartyMembers(const std::vector<TPartyMemberData>& Members, const TMemberNames& Names)
{
    if (!Names.isEmpty() && Names != m_MemberNames)
    {
        m_MemberNames = Names;
    }
    if (Members.empty())
    {
        m_MemberNames.clear();
    }
    if (Members.size() == m_Members.size() &&
        std::equal(Members.begin(), Members.end(), m_Members.begin(), sameReportedFigures))
    {
        return;
    }
    m_Members = Members;
    recomputeTotals();
    emit partyHuntDataChanged();
}

void TPartyHuntStorage::recomputeTotals()
{
    m_TotalGain = 0;
    m_TotalWaste = 0;
    m_TotalBalance = 0;
    for (TPartyMemberData& Member : m_Members)
    {
        const auto Name = m_MemberNames.constFind(Member.characterID);
        Member.name = Name != m_MemberNames.constEnd() ? *Name : qtTrId("dummy_unknown");
        Member.balance = signedDifference(Member.gain, Member.waste);
        m_TotalGain += Member.gain;
        m_TotalWaste += Member.waste;
        m_TotalBalance += Member.balance;
    }
}

void TPartyHuntStorage::setLootType(bool LootType)
{
    if (LootType == m_LootType)
    {
        return;
    }
    m_LootType = LootType;
    emit lootTypeChanged();
}

void TPartyHuntStorage::setSessionStart(std::int32_t SessionStart)
{
    if (SessionStart == m_SessionStart)
    {
        return;
    }
    m_SessionStart = SessionStart;
    emit sessionStartChanged();
}

void TPartyHuntStorage::setPartyLeaderID(std::uint32_t PartyLeaderID)
{
    if (PartyLeaderID == m_PartyLeaderID)
    {
        return;
    }
    m_PartyLeaderID = PartyLeaderID;
    recomputeTotals();
    emit partyLeaderIDChanged();
}

} // namespace norva::cyclopedia

#include "moc_partyhuntstorage.cpp"
