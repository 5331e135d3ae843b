#include "support/gameserver/localworld/localworldteamfinder.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <stdexcept>

namespace norva::test
{

namespace
{

constexpr uint8_t InfoData = 0;
constexpr uint8_t InfoUpdate = 1;
constexpr uint8_t AssembleRequestData = 0;
constexpr uint8_t AssembleUnlist = 1;
constexpr uint8_t AssembleChangeStatus = 2;
constexpr uint8_t AssembleCreateOrEdit = 3;
constexpr uint8_t JoinRequestList = 0;
constexpr uint8_t JoinApply = 1;
constexpr uint8_t JoinLeave = 2;
constexpr uint8_t ActivityBoss = 1;
constexpr uint8_t ActivityHunt = 2;
constexpr uint8_t ActivityQuest = 3;
constexpr uint8_t StatusNotInTeam = 0;
constexpr uint8_t StatusRequest = 1;
constexpr uint8_t StatusAccepted = 3;
// A team size or free slot count the leader left open.
constexpr uint16_t SlotsNotSet = 0xFFFF;
// The character ids the team finder gives the world's characters.
constexpr uint32_t FirstMemberId = 0x20000001;

void writeSettings(TWireBuilder& Builder, const TLocalWorldTeamFinder::TSettings& Settings)
{
    Builder.u16(Settings.minLevel).u16(Settings.maxLevel).u8(Settings.vocations);
    Builder.u16(Settings.teamSize).u16(Settings.freeSlots).u32(Settings.startTime).u8(Settings.activityType);
    if (Settings.activityType == ActivityBoss || Settings.activityType == ActivityQuest)
    {
        Builder.u16(Settings.activityFirst);
    }
    else if (Settings.activityType == ActivityHunt)
    {
        Builder.u16(Settings.activityFirst).u16(Settings.activitySecond);
    }
}

QString characterNameOf(const TLocalWorldSession& Session)
{
    return Session.character ? Session.character->creature.name : QString();
}

} // namespace

TLocalWorldTeamFinder::TRequest TLocalWorldTeamFinder::readRequest(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    TRequest Request;
    Request.opcode = Cursor.u8();
    Request.action = Cursor.u8();
    if (Request.opcode == clientopcodes::TeamFinderAssembleTeam)
    {
        if (Request.action == AssembleChangeStatus)
        {
            Request.characterId = Cursor.u32();
            Request.status = Cursor.u8();
        }
        else if (Request.action == AssembleCreateOrEdit)
        {
            TSettings& Settings = Request.settings;
            Settings.minLevel = Cursor.u16();
            Settings.maxLevel = Cursor.u16();
            Settings.vocations = Cursor.u8();
            Settings.teamSize = Cursor.u16();
            Settings.freeSlots = Cursor.u16();
            Settings.includeParty = Cursor.u8() != 0;
            Settings.startTime = Cursor.u32();
            Settings.activityType = Cursor.u8();
            if (Settings.activityType == ActivityBoss || Settings.activityType == ActivityQuest)
            {
                Settings.activityFirst = Cursor.u16();
            }
            else if (Settings.activityType == ActivityHunt)
            {
                Settings.activityFirst = Cursor.u16();
                Settings.activitySecond = Cursor.u16();
            }
        }
    }
    else if (Request.opcode == clientopcodes::TeamFinderJoinTeam)
    {
        if (Request.action == JoinApply || Request.action == JoinLeave)
        {
            Request.teamId = Cursor.u32();
        }
    }
    else
    {
        throw std::runtime_error("not a team finder message");
    }
    noMoreBytes(Cursor, "a team finder message");
    return Request;
}

QString TLocalWorldTeamFinder::describe(const TRequest& Request)
{
    if (Request.opcode == clientopcodes::TeamFinderJoinTeam)
    {
        QString Text = QStringLiteral("join team action %1").arg(Request.action);
        if (Request.action == JoinApply || Request.action == JoinLeave)
        {
            Text += QStringLiteral(" team %1").arg(Request.teamId);
        }
        return Text;
    }
    QString Text = QStringLiteral("assemble team action %1").arg(Request.action);
    if (Request.action == AssembleChangeStatus)
    {
        Text += QStringLiteral(" character %1 status %2").arg(Request.characterId).arg(Request.status);
    }
    else if (Request.action == AssembleCreateOrEdit)
    {
        const TSettings& Settings = Request.settings;
        Text += QStringLiteral(" levels %1-%2 vocations 0x%3 size %4 free %5 party %6 start %7 activity %8 (%9, %10)")
                    .arg(Settings.minLevel)
                    .arg(Settings.maxLevel)
                    .arg(Settings.vocations, 2, 16, QLatin1Char('0'))
                    .arg(Settings.teamSize)
                    .arg(Settings.freeSlots)
                    .arg(Settings.includeParty ? 1 : 0)
                    .arg(Settings.startTime)
                    .arg(Settings.activityType)
                    .arg(Settings.activityFirst)
                    .arg(Settings.activitySecond);
    }
    return Text;
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldTeamFinder::getClientOpcodes() const
{
    return {{clientopcodes::TeamFinderAssembleTeam}, {clientopcodes::TeamFinderJoinTeam}};
}

bool TLocalWorldTeamFinder::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(QStringLiteral("received ") + describe(readRequest(Message)));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldTeamFinder::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                              const QByteArray& Message)
{
    const TRequest Request = readRequest(Message);
    if (Opcode == clientopcodes::TeamFinderAssembleTeam)
    {
        assembleTeam(Server, Session, Request);
    }
    else
    {
        joinTeam(Server, Session, Request);
    }
    return true;
}

void TLocalWorldTeamFinder::assembleTeam(TLocalWorldServer& Server, TLocalWorldSession& Session,
                                         const TRequest& Request)
{
    const uint32_t LeaderId = memberIdOf(Session);
    switch (Request.action)
    {
    case AssembleRequestData:
        sendLeaderData(Server, Session);
        return;
    case AssembleUnlist:
        if (m_Teams.erase(LeaderId) != 0)
        {
            log(Server).write(QStringLiteral("%1 unlists the team").arg(characterNameOf(Session)));
            notifyEveryoneBut(Server, LeaderId);
        }
        sendLeaderData(Server, Session);
        return;
    case AssembleChangeStatus:
    {
        const auto Team = m_Teams.find(LeaderId);
        if (Team != m_Teams.end())
        {
            const auto Applicant = Team->second.applicants.find(Request.characterId);
            if (Applicant != Team->second.applicants.end())
            {
                Applicant->second.status = Request.status;
                // Free slots show in every character's team list; otherwise only the applicant's
                // own state changed.
                if (settleSlot(Server, Team->second, Applicant->second))
                {
                    notifyEveryoneBut(Server, LeaderId);
                }
                else
                {
                    notify(Server, Request.characterId, serveropcodes::TeamFinderTeamMember);
                }
            }
        }
        sendLeaderData(Server, Session);
        return;
    }
    case AssembleCreateOrEdit:
    {
        auto [Team, Made] = m_Teams.try_emplace(LeaderId);
        if (Made)
        {
            Team->second.teamId = m_NextTeamId++;
            Team->second.leaderName = characterNameOf(Session);
        }
        Team->second.settings = Request.settings;
        log(Server).write(QStringLiteral("%1 lists team %2").arg(characterNameOf(Session)).arg(Team->second.teamId));
        sendLeaderData(Server, Session);
        notifyEveryoneBut(Server, LeaderId);
        return;
    }
    default:
        return;
    }
}

void TLocalWorldTeamFinder::joinTeam(TLocalWorldServer& Server, TLocalWorldSession& Session, const TRequest& Request)
{
    const uint32_t CharacterId = memberIdOf(Session);
    if (Request.action == JoinApply || Request.action == JoinLeave)
    {
        for (auto& [LeaderId, Team] : m_Teams)
        {
            if (Team.teamId != Request.teamId || LeaderId == CharacterId)
            {
                continue;
            }
            if (Request.action == JoinApply)
            {
                TApplicant& Applicant = Team.applicants[CharacterId];
                Applicant.name = characterNameOf(Session);
                Applicant.level = Session.character ? Session.character->level : 0;
                Applicant.vocation = Session.character ? uint8_t(Session.character->vocation % 10) : 0;
                Applicant.status = StatusRequest;
                log(Server).write(QStringLiteral("%1 applies to team %2 of %3")
                                      .arg(Applicant.name)
                                      .arg(Team.teamId)
                                      .arg(Team.leaderName));
            }
            else
            {
                log(Server).write(QStringLiteral("%1 leaves team %2 of %3")
                                      .arg(characterNameOf(Session))
                                      .arg(Team.teamId)
                                      .arg(Team.leaderName));
                bool SlotFreed = false;
                const auto Applicant = Team.applicants.find(CharacterId);
                if (Applicant != Team.applicants.end())
                {
                    Applicant->second.status = StatusNotInTeam;
                    SlotFreed = settleSlot(Server, Team, Applicant->second);
                    Team.applicants.erase(Applicant);
                }
                if (SlotFreed)
                {
                    // The leaver gets its list with this answer; the others hear of the free slot.
                    notifyEveryoneBut(Server, LeaderId, CharacterId);
                }
            }
            notify(Server, LeaderId, serveropcodes::TeamFinderTeamLeader);
        }
    }
    sendTeamList(Server, Session);
}

void TLocalWorldTeamFinder::sendLeaderData(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const uint32_t LeaderId = memberIdOf(Session);
    TWireBuilder Data;
    Data.u8(serveropcodes::TeamFinderTeamLeader).u8(InfoData);
    const auto Team = m_Teams.find(LeaderId);
    if (Team == m_Teams.end())
    {
        // No team: sizes not given, as a new team starts.
        TSettings NoTeam;
        NoTeam.teamSize = SlotsNotSet;
        NoTeam.freeSlots = SlotsNotSet;
        writeSettings(Data, NoTeam);
        Data.u16(0);
        log(Server).write(QStringLiteral("sent leader data to %1: no team").arg(characterNameOf(Session)));
    }
    else
    {
        writeSettings(Data, Team->second.settings);
        Data.u16(uint32_t(Team->second.applicants.size() + 1));
        Data.u32(LeaderId).str16(characterNameOf(Session));
        Data.u16(Session.character->level).u8(Session.character->vocation % 10).u8(StatusAccepted);
        QStringList Members;
        for (const auto& [Id, Applicant] : Team->second.applicants)
        {
            Data.u32(Id).str16(Applicant.name).u16(Applicant.level).u8(Applicant.vocation).u8(Applicant.status);
            Members << QStringLiteral("%1 (%2) status %3").arg(Applicant.name).arg(Id).arg(Applicant.status);
        }
        log(Server).write(QStringLiteral("sent leader data to %1: team %2, applicants [%3]")
                              .arg(characterNameOf(Session))
                              .arg(Team->second.teamId)
                              .arg(Members.join(QStringLiteral(", "))));
    }
    Server.sendMessages(Session, {Data.data()});
}

void TLocalWorldTeamFinder::sendTeamList(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    const uint32_t CharacterId = memberIdOf(Session);
    TWireBuilder Data;
    Data.u8(serveropcodes::TeamFinderTeamMember).u8(InfoData);
    QStringList Teams;
    std::vector<const TTeam*> Listed;
    for (const auto& [LeaderId, Team] : m_Teams)
    {
        if (LeaderId != CharacterId)
        {
            Listed.push_back(&Team);
        }
    }
    Data.u16(uint32_t(Listed.size()));
    for (const TTeam* pTeam : Listed)
    {
        const auto Own = pTeam->applicants.find(CharacterId);
        const uint8_t Status = Own == pTeam->applicants.end() ? StatusNotInTeam : Own->second.status;
        Data.u32(pTeam->teamId).str16(pTeam->leaderName);
        writeSettings(Data, pTeam->settings);
        Data.u8(Status);
        Teams << QStringLiteral("%1 of %2 status %3").arg(pTeam->teamId).arg(pTeam->leaderName).arg(Status);
    }
    log(Server).write(
        QStringLiteral("sent team list to %1: [%2]").arg(characterNameOf(Session), Teams.join(QStringLiteral(", "))));
    Server.sendMessages(Session, {Data.data()});
}

bool TLocalWorldTeamFinder::settleSlot(TLocalWorldServer& Server, TTeam& Team, TApplicant& Applicant)
{
    uint16_t& FreeSlots = Team.settings.freeSlots;
    const bool Accepted = Applicant.status == StatusAccepted;
    if (Accepted == Applicant.holdsSlot)
    {
        return false;
    }
    if (FreeSlots == SlotsNotSet || (Accepted && FreeSlots == 0))
    {
        // No count to keep, or no slot left to take: the member is accepted beside the slots.
        Applicant.holdsSlot = false;
        return false;
    }
    FreeSlots = Accepted ? uint16_t(FreeSlots - 1) : uint16_t(FreeSlots + 1);
    Applicant.holdsSlot = Accepted;
    log(Server).write(QStringLiteral("team %1 of %2 has %3 free slots").arg(Team.teamId).arg(Team.leaderName).arg(FreeSlots));
    return true;
}

void TLocalWorldTeamFinder::notify(TLocalWorldServer& Server, uint32_t CharacterId, uint8_t Opcode)
{
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther->character && memberIdOf(*pOther) == CharacterId)
        {
            Server.sendMessages(*pOther, {TWireBuilder().u8(Opcode).u8(InfoUpdate).data()});
        }
    }
}

void TLocalWorldTeamFinder::notifyEveryoneBut(TLocalWorldServer& Server, uint32_t CharacterId, uint32_t OtherId)
{
    for (const auto& pOther : Server.getSessions())
    {
        if (pOther->character && memberIdOf(*pOther) != CharacterId && memberIdOf(*pOther) != OtherId)
        {
            Server.sendMessages(*pOther,
                                {TWireBuilder().u8(serveropcodes::TeamFinderTeamMember).u8(InfoUpdate).data()});
        }
    }
}

uint32_t TLocalWorldTeamFinder::memberIdOf(const TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return 0;
    }
    // The world's characters may share a creature id; the team finder tells them apart by name.
    const QString Name = Session.character->creature.name;
    const auto Known = m_MemberIds.find(Name);
    if (Known != m_MemberIds.end())
    {
        return Known->second;
    }
    const uint32_t Id = FirstMemberId + uint32_t(m_MemberIds.size());
    m_MemberIds.emplace(Name, Id);
    return Id;
}

void TLocalWorldTeamFinder::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    // A leader who leaves the world takes the team along.
    if (m_Teams.erase(memberIdOf(Session)) != 0)
    {
        notifyEveryoneBut(Server, memberIdOf(Session));
    }
}

} // namespace norva::test
