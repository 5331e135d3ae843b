#include "support/gameserver/localworld/localworldvip.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace norva::test
{

namespace
{

constexpr uint8_t VipOffline = 0;
constexpr uint8_t VipOnline = 1;
// The ids the world gives VIP names of no character it knows: apart from every character's id
// and every creature id of the map.
constexpr uint32_t FirstVipCharacterId = 0x30000001u;
constexpr uint8_t FriendsGroup = 2;

struct TWorldVipEntry
{
    uint32_t id = 0;
    QString name;
    QString description;
    uint8_t icon = 0;
    bool notify = true;
    std::vector<uint8_t> groups;
};

struct TWorldVipGroup
{
    uint8_t id = 0;
    QString name;
    bool editable = false;
};

// One character's list as the server keeps it.
struct TWorldVipList
{
    std::vector<TWorldVipEntry> vips;
    std::vector<TWorldVipGroup> groups = {{1, QStringLiteral("Enemies"), false},
                                          {2, QStringLiteral("Friends"), false},
                                          {3, QStringLiteral("Trading Partners"), false}};

    int userGroups() const
    {
        return int(
            std::count_if(groups.begin(), groups.end(), [](const TWorldVipGroup& Group) { return Group.editable; }));
    }
};

QString vipGroupList(const std::vector<uint8_t>& Groups)
{
    QStringList Ids;
    for (const uint8_t Id : Groups)
    {
        Ids << QString::number(Id);
    }
    return QStringLiteral("[%1]").arg(Ids.join(QLatin1Char(',')));
}

QString describeVipClientMessage(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    switch (Opcode)
    {
    case clientopcodes::AddBuddy:
    {
        const QString Name = Cursor.str16();
        noMoreBytes(Cursor, "the VIP to add");
        return QStringLiteral("add %1").arg(Name);
    }
    case clientopcodes::RemoveBuddy:
    {
        const uint32_t Id = Cursor.u32();
        noMoreBytes(Cursor, "the VIP to remove");
        return QStringLiteral("remove %1").arg(Id);
    }
    case clientopcodes::EditBuddy:
    {
        const uint32_t Id = Cursor.u32();
        const QString Description = Cursor.str16();
        const uint32_t Icon = Cursor.u32();
        const bool Notify = Cursor.u8() != 0;
        std::vector<uint8_t> Groups(Cursor.u8());
        for (uint8_t& Group : Groups)
        {
            Group = Cursor.u8();
        }
        noMoreBytes(Cursor, "the VIP edit");
        return QStringLiteral("edit %1 description \"%2\" icon %3 notify %4 groups %5")
            .arg(Id)
            .arg(Description)
            .arg(Icon)
            .arg(Notify ? 1 : 0)
            .arg(vipGroupList(Groups));
    }
    case clientopcodes::BuddyGroup:
    {
        if (Cursor.atEnd())
        {
            return QStringLiteral("group nothing");
        }
        const uint8_t Kind = Cursor.u8();
        QString Line;
        if (Kind == 1)
        {
            Line = QStringLiteral("group add \"%1\"").arg(Cursor.str16());
        }
        else if (Kind == 2)
        {
            const uint8_t Id = Cursor.u8();
            Line = QStringLiteral("group rename %1 \"%2\"").arg(Id).arg(Cursor.str16());
        }
        else if (Kind == 3)
        {
            Line = QStringLiteral("group remove %1").arg(Cursor.u8());
        }
        else
        {
            throw std::runtime_error("unknown VIP group change");
        }
        noMoreBytes(Cursor, "the VIP group change");
        return Line;
    }
    default:
        return QString();
    }
}

} // namespace

struct TLocalWorldVip::TData
{
    // Each character's list, by character name.
    std::map<QString, TWorldVipList> lists;
    // The ids given to VIP names of no character the world knows, by name.
    std::map<QString, uint32_t> ids;

    // A character the world knows is listed under its own creature id, the one it plays under;
    // any other name gets an id of its own.
    uint32_t idOf(const TLocalWorldServer& Server, const QString& Name)
    {
        const auto& Known = Server.getWorld().characters;
        const auto Character =
            std::find_if(Known.begin(), Known.end(),
                         [&Name](const TLocalWorldCharacterDefinition& Definition) { return Definition.name == Name; });
        if (Character != Known.end())
        {
            return Character->id;
        }
        const auto It = ids.find(Name);
        if (It != ids.end())
        {
            return It->second;
        }
        const uint32_t Id = FirstVipCharacterId + uint32_t(ids.size());
        ids.emplace(Name, Id);
        return Id;
    }

    static bool isPlaying(TLocalWorldServer& Server, const QString& Name, const TLocalWorldSession* pExcept)
    {
        const auto& Sessions = Server.getSessions();
        return std::any_of(Sessions.begin(), Sessions.end(),
                           [&](const auto& pSession) {
                               return pSession.get() != pExcept && pSession->isInWorld() &&
                                      pSession->character->creature.name == Name;
                           });
    }

    QByteArray vipMessage(TLocalWorldServer& Server, const TWorldVipEntry& Vip, TLocalWorldLog Log) const
    {
        const uint8_t State = isPlaying(Server, Vip.name, nullptr) ? VipOnline : VipOffline;
        TWireBuilder Wire;
        Wire.u8(serveropcodes::BuddyData).u32(Vip.id).str16(Vip.name).str16(Vip.description).u32(Vip.icon);
        Wire.boolean(Vip.notify).u8(State).u8(uint32_t(Vip.groups.size()));
        for (const uint8_t Group : Vip.groups)
        {
            Wire.u8(Group);
        }
        Log.write(QStringLiteral("sent data %1 %2 icon %3 notify %4 state %5 groups %6")
                      .arg(Vip.id)
                      .arg(Vip.name)
                      .arg(Vip.icon)
                      .arg(Vip.notify ? 1 : 0)
                      .arg(State)
                      .arg(vipGroupList(Vip.groups)));
        return Wire.data();
    }

    static QByteArray groupMessage(const TWorldVipList& List, TLocalWorldLog Log)
    {
        TWireBuilder Wire;
        Wire.u8(serveropcodes::BuddyGroupData).u8(uint32_t(List.groups.size()));
        QStringList Names;
        for (const TWorldVipGroup& Group : List.groups)
        {
            Wire.u8(Group.id).str16(Group.name).boolean(Group.editable);
            Names << QStringLiteral("%1 %2%3").arg(Group.id).arg(Group.name,
                                                                 Group.editable ? QStringLiteral("*") : QString());
        }
        const int Remaining = MaximumUserGroups - List.userGroups();
        Wire.u8(uint32_t(Remaining));
        Log.write(QStringLiteral("sent groups [%1] remaining %2").arg(Names.join(QStringLiteral(", "))).arg(Remaining));
        return Wire.data();
    }

    // Tells every other session in the world that lists Name its new state.
    void announceState(TLocalWorldServer& Server, const TLocalWorldSession& Changed, const QString& Name, uint8_t State,
                       TLocalWorldLog Log)
    {
        for (const auto& pSession : Server.getSessions())
        {
            if (pSession.get() == &Changed || !pSession->isInWorld())
            {
                continue;
            }
            const auto List = lists.find(pSession->character->creature.name);
            if (List == lists.end())
            {
                continue;
            }
            for (const TWorldVipEntry& Vip : List->second.vips)
            {
                if (Vip.name == Name)
                {
                    Log.write(QStringLiteral("sent status %1 %2 to %3")
                                  .arg(Vip.id)
                                  .arg(State == VipOnline ? QStringLiteral("online") : QStringLiteral("offline"),
                                       pSession->character->creature.name));
                    Server.sendMessages(
                        *pSession, {TWireBuilder().u8(serveropcodes::BuddyStatusChange).u32(Vip.id).u8(State).data()});
                }
            }
        }
    }
};

TLocalWorldVip::TLocalWorldVip()
    : m_pData(std::make_unique<TData>())
{
}

TLocalWorldVip::~TLocalWorldVip() = default;

QString TLocalWorldVip::describeClientMessage(const QByteArray& Message)
{
    try
    {
        return describeVipClientMessage(Message);
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("VIP message (unreadable)");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldVip::getClientOpcodes() const
{
    return {{clientopcodes::AddBuddy, 0},
            {clientopcodes::RemoveBuddy, 0},
            {clientopcodes::EditBuddy, 0},
            {clientopcodes::BuddyGroup, 0}};
}

std::vector<QByteArray> TLocalWorldVip::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return {};
    }
    const QString Name = Session.character->creature.name;
    auto [Entry, FirstEntry] = m_pData->lists.try_emplace(Name);
    TWorldVipList& List = Entry->second;
    if (FirstEntry)
    {
        // A character's list starts with the VIPs of its definition, as friends.
        const auto& Known = Server.getWorld().characters;
        const auto Definition =
            std::find_if(Known.begin(), Known.end(),
                         [&Name](const TLocalWorldCharacterDefinition& Character) { return Character.name == Name; });
        for (const QString& VipName : Definition != Known.end() ? Definition->vips : QStringList())
        {
            TWorldVipEntry Vip;
            Vip.id = m_pData->idOf(Server, VipName);
            Vip.name = VipName;
            Vip.groups = {FriendsGroup};
            List.vips.push_back(Vip);
        }
    }
    std::vector<QByteArray> Messages = {TData::groupMessage(List, log(Server))};
    for (const TWorldVipEntry& Vip : List.vips)
    {
        Messages.push_back(m_pData->vipMessage(Server, Vip, log(Server)));
    }
    // The others learn of the login; this session has not entered yet, so it is not told itself.
    m_pData->announceState(Server, Session, Name, VipOnline, log(Server));
    return Messages;
}

bool TLocalWorldVip::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldVip::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                       const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    TWorldVipList& List = m_pData->lists[Session.character->creature.name];
    TWireCursor Cursor(Message);
    Cursor.u8();
    switch (Opcode)
    {
    case clientopcodes::AddBuddy:
    {
        const QString Name = Cursor.str16();
        noMoreBytes(Cursor, "the VIP to add");
        const bool Known = std::any_of(List.vips.begin(), List.vips.end(),
                                       [&Name](const TWorldVipEntry& Vip) { return Vip.name == Name; });
        if (Name.isEmpty() || Known || Name == Session.character->creature.name)
        {
            log(Server).write(QStringLiteral("refused add %1").arg(Name));
            return true;
        }
        TWorldVipEntry Vip;
        Vip.id = m_pData->idOf(Server, Name);
        Vip.name = Name;
        List.vips.push_back(Vip);
        Server.sendMessages(Session, {m_pData->vipMessage(Server, Vip, log(Server))});
        return true;
    }
    case clientopcodes::RemoveBuddy:
    {
        const uint32_t Id = Cursor.u32();
        noMoreBytes(Cursor, "the VIP to remove");
        List.vips.erase(std::remove_if(List.vips.begin(), List.vips.end(),
                                       [Id](const TWorldVipEntry& Vip) { return Vip.id == Id; }),
                        List.vips.end());
        return true;
    }
    case clientopcodes::EditBuddy:
    {
        const uint32_t Id = Cursor.u32();
        const QString Description = Cursor.str16();
        const uint32_t Icon = Cursor.u32();
        const bool Notify = Cursor.u8() != 0;
        std::vector<uint8_t> Groups(Cursor.u8());
        for (uint8_t& Group : Groups)
        {
            Group = Cursor.u8();
        }
        noMoreBytes(Cursor, "the VIP edit");
        const auto Vip = std::find_if(List.vips.begin(), List.vips.end(),
                                      [Id](const TWorldVipEntry& Entry) { return Entry.id == Id; });
        if (Vip == List.vips.end())
        {
            log(Server).write(QStringLiteral("refused edit %1").arg(Id));
            return true;
        }
        Vip->description = Description;
        Vip->icon = uint8_t(Icon);
        Vip->notify = Notify;
        Vip->groups.clear();
        for (const uint8_t Group : Groups)
        {
            const bool Exists = std::any_of(List.groups.begin(), List.groups.end(),
                                            [Group](const TWorldVipGroup& Entry) { return Entry.id == Group; });
            if (Exists)
            {
                Vip->groups.push_back(Group);
            }
        }
        Server.sendMessages(Session, {m_pData->vipMessage(Server, *Vip, log(Server))});
        return true;
    }
    case clientopcodes::BuddyGroup:
    {
        if (Cursor.atEnd())
        {
            return true;
        }
        const uint8_t Kind = Cursor.u8();
        std::vector<QByteArray> Answers;
        if (Kind == 1)
        {
            const QString Name = Cursor.str16();
            noMoreBytes(Cursor, "the VIP group change");
            if (List.userGroups() >= MaximumUserGroups || Name.isEmpty())
            {
                log(Server).write(QStringLiteral("refused group add \"%1\"").arg(Name));
                return true;
            }
            uint8_t Id = FirstUserGroupId;
            while (std::any_of(List.groups.begin(), List.groups.end(),
                               [Id](const TWorldVipGroup& Group) { return Group.id == Id; }))
            {
                ++Id;
            }
            List.groups.push_back({Id, Name, true});
        }
        else if (Kind == 2 || Kind == 3)
        {
            const uint8_t Id = Cursor.u8();
            const QString Name = Kind == 2 ? Cursor.str16() : QString();
            noMoreBytes(Cursor, "the VIP group change");
            const auto Group = std::find_if(List.groups.begin(), List.groups.end(),
                                            [Id](const TWorldVipGroup& Entry) { return Entry.id == Id; });
            if (Group == List.groups.end() || !Group->editable)
            {
                log(Server).write(QStringLiteral("refused group change %1").arg(Id));
                return true;
            }
            if (Kind == 2)
            {
                Group->name = Name;
            }
            else
            {
                List.groups.erase(Group);
                for (TWorldVipEntry& Vip : List.vips)
                {
                    const auto Before = Vip.groups.size();
                    Vip.groups.erase(std::remove(Vip.groups.begin(), Vip.groups.end(), Id), Vip.groups.end());
                    if (Vip.groups.size() != Before)
                    {
                        Answers.push_back(m_pData->vipMessage(Server, Vip, log(Server)));
                    }
                }
            }
        }
        else
        {
            throw std::runtime_error("unknown VIP group change");
        }
        Answers.insert(Answers.begin(), TData::groupMessage(List, log(Server)));
        Server.sendMessages(Session, Answers);
        return true;
    }
    default:
        return false;
    }
}

void TLocalWorldVip::sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.enteredWorld || !Session.character)
    {
        return;
    }
    const QString Name = Session.character->creature.name;
    // Another session may still play the same character.
    if (!TData::isPlaying(Server, Name, &Session))
    {
        m_pData->announceState(Server, Session, Name, VipOffline, log(Server));
    }
}

} // namespace norva::test
