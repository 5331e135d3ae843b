#include "support/gameserver/localworld/localworldquestlog.h"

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

struct TWorldQuestFlag
{
    uint16_t id = 0;
    uint16_t lineId = 0;
    QString name;
    QString description;
};

struct TWorldQuestLine
{
    uint16_t id = 0;
    QString name;
    bool completed = false;
};

const std::vector<TWorldQuestLine>& worldQuestLines()
{
    static const std::vector<TWorldQuestLine> Lines = {
        {TLocalWorldQuestLog::LanternLine, QStringLiteral("The Lost Lantern"), false},
        {TLocalWorldQuestLog::HarbourLine, QStringLiteral("Harbour Errands"), true},
    };
    return Lines;
}

const std::vector<TWorldQuestFlag>& worldQuestFlags()
{
    static const std::vector<TWorldQuestFlag> Flags = {
        {TLocalWorldQuestLog::FindLanternFlag, TLocalWorldQuestLog::LanternLine, QStringLiteral("Find the lantern"),
         QStringLiteral("Search the old lighthouse.")},
        {TLocalWorldQuestLog::ReturnLanternFlag, TLocalWorldQuestLog::LanternLine, QStringLiteral("Return the lantern"),
         QStringLiteral("Bring it back to the keeper.")},
        {TLocalWorldQuestLog::CratesFlag, TLocalWorldQuestLog::HarbourLine, QStringLiteral("Deliver the crates"),
         QStringLiteral("All crates are delivered.")},
    };
    return Flags;
}

const TWorldQuestFlag* findWorldQuestFlag(uint16_t Id)
{
    const auto& Flags = worldQuestFlags();
    const auto It =
        std::find_if(Flags.begin(), Flags.end(), [Id](const TWorldQuestFlag& Flag) { return Flag.id == Id; });
    return It == Flags.end() ? nullptr : &*It;
}

QString lineNameOf(uint16_t LineId)
{
    for (const TWorldQuestLine& Line : worldQuestLines())
    {
        if (Line.id == LineId)
        {
            return Line.name;
        }
    }
    return {};
}

// What a session's character tracks, in the order the world keeps it (ascending).
struct TQuestLogState
{
    std::vector<uint16_t> tracked = {TLocalWorldQuestLog::FindLanternFlag};
};

QString joinIds(const std::vector<uint16_t>& Ids)
{
    QStringList Parts;
    for (const uint16_t Id : Ids)
    {
        Parts.append(QString::number(Id));
    }
    return Parts.join(QStringLiteral(", "));
}

// The full tracked list; the allowance is 1 while fewer than MaxTracked are tracked.
QByteArray trackedListMessage(const TQuestLogState& State, QString& Line)
{
    const bool MayTrackMore = static_cast<int>(State.tracked.size()) < TLocalWorldQuestLog::MaxTracked;
    TWireBuilder Wire;
    Wire.u8(serveropcodes::TrackQuestflags)
        .boolean(true)
        .u8(MayTrackMore ? 1 : 0)
        .u8(static_cast<uint32_t>(State.tracked.size()));
    for (const uint16_t Id : State.tracked)
    {
        const TWorldQuestFlag* pFlag = findWorldQuestFlag(Id);
        Wire.u16(Id).str16(lineNameOf(pFlag->lineId)).str16(pFlag->name).str16(pFlag->description);
    }
    Line = QStringLiteral("tracked list allowance %1: %2").arg(MayTrackMore ? 1 : 0).arg(joinIds(State.tracked));
    return Wire.data();
}

} // namespace

QString TLocalWorldQuestLog::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return {};
    }
    TWireCursor Cursor(Message);
    switch (Cursor.u8())
    {
    case clientopcodes::GetQuestLog:
        return QStringLiteral("quest log request");
    case clientopcodes::GetQuestLine:
        return QStringLiteral("quest line request %1").arg(Cursor.u16());
    case clientopcodes::TrackQuestflags:
    {
        const uint8_t Count = Cursor.u8();
        std::vector<uint16_t> Ids;
        for (uint8_t Index = 0; Index < Count; ++Index)
        {
            Ids.push_back(Cursor.u16());
        }
        return QStringLiteral("track [%1]").arg(joinIds(Ids));
    }
    default:
        return {};
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldQuestLog::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::GetQuestLog}, {op::GetQuestLine}, {op::TrackQuestflags}};
}

std::vector<QByteArray> TLocalWorldQuestLog::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    QString Line;
    const QByteArray Message = trackedListMessage(Session.state<TQuestLogState>(), Line);
    log(Server).write(QStringLiteral("sent ") + Line);
    return {Message};
}

bool TLocalWorldQuestLog::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldQuestLog::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                            const QByteArray& Message)
{
    TQuestLogState& State = Session.state<TQuestLogState>();
    const TLocalWorldLog Log = log(Server);
    TWireCursor Cursor(Message);
    Cursor.u8();
    switch (Opcode)
    {
    case clientopcodes::GetQuestLog:
    {
        noMoreBytes(Cursor, "the quest log request");
        TWireBuilder Wire;
        Wire.u8(serveropcodes::QuestLog).u16(static_cast<uint32_t>(worldQuestLines().size()));
        QStringList Names;
        for (const TWorldQuestLine& Line : worldQuestLines())
        {
            Wire.u16(Line.id).str16(Line.name).boolean(Line.completed);
            Names.append(QStringLiteral("%1 %2%3").arg(Line.id).arg(Line.name, Line.completed ? " (completed)" : ""));
        }
        Log.write(QStringLiteral("sent quest log: ") + Names.join(QStringLiteral(", ")));
        Server.sendMessages(Session, {Wire.data()});
        return true;
    }
    case clientopcodes::GetQuestLine:
    {
        const uint16_t LineId = Cursor.u16();
        noMoreBytes(Cursor, "the quest line request");
        std::vector<const TWorldQuestFlag*> Flags;
        for (const TWorldQuestFlag& Flag : worldQuestFlags())
        {
            if (Flag.lineId == LineId)
            {
                Flags.push_back(&Flag);
            }
        }
        TWireBuilder Wire;
        Wire.u8(serveropcodes::QuestLine).u16(LineId).u8(static_cast<uint32_t>(Flags.size()));
        std::vector<uint16_t> FlagIds;
        std::vector<QByteArray> Messages;
        for (const TWorldQuestFlag* pFlag : Flags)
        {
            Wire.u16(pFlag->id).str16(pFlag->name).str16(pFlag->description);
            FlagIds.push_back(pFlag->id);
        }
        Messages.push_back(Wire.data());
        Log.write(QStringLiteral("sent quest line %1: %2").arg(LineId).arg(joinIds(FlagIds)));
        for (const TWorldQuestFlag* pFlag : Flags)
        {
            if (std::find(State.tracked.begin(), State.tracked.end(), pFlag->id) == State.tracked.end())
            {
                continue;
            }
            TWireBuilder Update;
            Update.u8(serveropcodes::TrackQuestflags)
                .boolean(false)
                .u16(pFlag->id)
                .str16(pFlag->name)
                .str16(pFlag->description);
            Messages.push_back(Update.data());
            Log.write(QStringLiteral("sent tracked update %1").arg(pFlag->id));
        }
        Server.sendMessages(Session, Messages);
        return true;
    }
    case clientopcodes::TrackQuestflags:
    {
        const uint8_t Count = Cursor.u8();
        std::vector<uint16_t> Wanted;
        for (uint8_t Index = 0; Index < Count; ++Index)
        {
            Wanted.push_back(Cursor.u16());
        }
        noMoreBytes(Cursor, "the tracking request");
        std::sort(Wanted.begin(), Wanted.end());
        Wanted.erase(std::unique(Wanted.begin(), Wanted.end()), Wanted.end());
        Wanted.erase(
            std::remove_if(Wanted.begin(), Wanted.end(), [](uint16_t Id) { return findWorldQuestFlag(Id) == nullptr; }),
            Wanted.end());
        if (static_cast<int>(Wanted.size()) <= MaxTracked)
        {
            State.tracked = Wanted;
        }
        QString Line;
        const QByteArray Answer = trackedListMessage(State, Line);
        Log.write(QStringLiteral("sent ") + Line);
        Server.sendMessages(Session, {Answer});
        return true;
    }
    default:
        return false;
    }
}

} // namespace norva::test
