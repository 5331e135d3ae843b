// The soak: two or three real programs in the local world, each in a temporary installation of its
// own, played for a given time as players would (walking, chatting with each other, trading with the
// world's trading partner, fighting the room's shared monster, opening and closing every dialog and
// sidebar widget that a key opens, changing character, logging out and in, resizing the window),
// while every program is watched: its process lives, its window shows what the action asked for,
// the world answers what it sent, and its output holds no sanitizer report. Prints a summary; exits
// with 1 when it found a fault. Needs an X display (DISPLAY) and the build's program and local world.
//
//   norva_soak --minutes 60 --clients 3 [--seed 7] [--report <folder>]
#include "support/soak/soak.h"

#include "config/clientoptions.h"
#include "config/controlscheme.h"
#include "config/hotkeyoptions.h"
#include "gamewindow/screencheck/screenwaysin.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/clientprocess.h"
#include "support/localworldprocesses.h"
#include "support/localworldunhandled.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace
{

using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;

// Generous: a sanitized program renders in software on a machine that runs two or three of them.
constexpr int AnswerTimeoutMilliseconds = 60000;
// A run that finds this many faults has found what it can: a broken setup would only repeat them.
constexpr int MaximumFaults = 50;

// What a sanitizer, the C library or the program's crash handler prints when memory went wrong.
const QRegularExpression ReportPattern(
    QStringLiteral("ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|WARNING: ThreadSanitizer|"
                   "\\*\\*\\* stack smashing detected|double free or corruption|malloc\\(\\): |free\\(\\): |"
                   "corrupted size vs\\. prev_size|terminate called after throwing"));

// The sizes a player gives the window: the smallest the client allows, a laptop's and larger.
const QSize WindowSizes[] = {{800, 600}, {1000, 800}, {1280, 720}, {1500, 950}};
// The least map the soak looks for: three sidebar columns beside the map at 800x600 leave it about
// 210 x 180 pixels.
const QSize SmallestMap(160, 120);

// The room's fields a step may go to: inside its walls, off the wall west of the monster, the
// objects that block and the creatures that stand still.
bool isOpenField(int X, int Y)
{
    static const QPoint Blocked[] = {{104, 98},  {104, 99}, {104, 100}, {104, 101}, {98, 98},   {101, 100},
                                     {106, 104}, {109, 98}, {97, 106},  {110, 105}, {108, 100}, {98, 104}};
    if (X < 97 || X > 110 || Y < 97 || Y > 106)
    {
        return false;
    }
    for (const QPoint& Field : Blocked)
    {
        if (Field == QPoint(X, Y))
        {
            return false;
        }
    }
    return true;
}

// The sword the characters offer. The trading partner they offer it to waits near the field the
// character entered on, which the world names.
const QPoint SwordField(101, 100);
const QString PartnerLine = QStringLiteral("player trade: the partner waits at ");
// A field is in view when it lies within the map's 15 x 11 fields round the character.
bool isInView(const QPoint& Character, const QPoint& Field)
{
    return std::abs(Field.x() - Character.x()) <= 6 && std::abs(Field.y() - Character.y()) <= 4;
}

// Whether Field is on the screen of a character that stands on Character: the 15 x 11 fields
// around its own.
bool isOnScreen(const QPoint& Character, const QPoint& Field)
{
    return std::abs(Field.x() - Character.x()) <= 7 && std::abs(Field.y() - Character.y()) <= 5;
}

// The centre of Field on screen while the character stands on Character.
QPoint fieldCentre(const QRect& MapArea, const QPoint& Character, const QPoint& Field)
{
    return norva::test::mapFieldCentre(MapArea, Field.x() - Character.x() + 100, Field.y() - Character.y() + 102);
}

// The keys the soak binds to the hotkey actions of the ways in, and to attacking.
const QString AttackKey = QStringLiteral("ctrl+alt+x");
QString keyOfWayIn(int Index)
{
    return QStringLiteral("ctrl+alt+%1").arg(QChar('a' + Index));
}

struct TWayKey
{
    QString name;
    QString key;
};

// The ways in that a key takes, with the key the soak presses.
std::vector<TWayKey> waysInByKey()
{
    std::vector<TWayKey> Ways;
    int Bound = 0;
    for (const norva::test::TWayIn& Way : norva::test::WaysIn)
    {
        if (Way.keys != nullptr)
        {
            Ways.push_back({QString::fromLatin1(Way.name), QString::fromLatin1(Way.keys).toLower()});
        }
        else if (Way.action != nullptr)
        {
            Ways.push_back({QString::fromLatin1(Way.name), keyOfWayIn(Bound++)});
        }
    }
    return Ways;
}

// One player: an account with two characters, played by one program in an installation of its own.
struct TPlayer
{
    int index = 0;
    QString eMail;
    QStringList characters;
    QString character;
    TTempInstallation installation;
    std::unique_ptr<TClientProcess> client;
    TWindowDriver window;
    QString outputPath;
    qint64 outputScanned = 0;
    QPoint field{100, 102};
    // Where the trading partner of the character's session waits, if anywhere.
    std::optional<QPoint> partner;
    // The program was started and has not been asked to end.
    bool started = false;
    bool inWorld = false;
    int chatLines = 0;
    // The lines naming a player creature in the program's log before the last world entry.
    int creatureLinesBefore = 0;
};

class TSoak
{
public:
    TSoak(int Clients, double Minutes, quint32 Seed, QString ReportFolder, bool Verbose)
        : m_Verbose(Verbose)
        , m_Minutes(Minutes)
        , m_Random(Seed)
        , m_ReportFolder(std::move(ReportFolder))
    {
        const QStringList EMails = {norva::test::TLocalWorldAccount::exampleEMail(), QStringLiteral("second@local"),
                                    QStringLiteral("third@local")};
        const QList<QStringList> Characters = {{QStringLiteral("Local Knight"), QStringLiteral("Local Sorcerer")},
                                               {QStringLiteral("Second Paladin"), QStringLiteral("Second Druid")},
                                               {QStringLiteral("Third Knight"), QStringLiteral("Third Druid")}};
        for (int Index = 0; Index < Clients; ++Index)
        {
            auto pPlayer = std::make_unique<TPlayer>();
            pPlayer->index = Index;
            pPlayer->eMail = EMails[Index];
            pPlayer->characters = Characters[Index];
            pPlayer->client = std::make_unique<TClientProcess>(pPlayer->installation);
            pPlayer->outputPath = pPlayer->installation.path(QStringLiteral("output.txt"));
            m_Players.push_back(std::move(pPlayer));
        }
        m_World = std::make_unique<TLocalWorldProcesses>(m_Players.front()->installation);
        for (int Index = 1; Index < Clients; ++Index)
        {
            QJsonArray List;
            for (const QString& Name : Characters[Index])
            {
                List.append(QJsonObject{{"name", Name}, {"worldid", 1}, {"level", 20}});
            }
            m_World->addAccount(QJsonObject{{"email", EMails[Index]},
                                            {"password", norva::test::TLocalWorldAccount::examplePassword()},
                                            {"characters", List}});
        }
    }

    // Plays until the time is up; the number of faults found.
    int run()
    {
        QDir().mkpath(m_ReportFolder);
        m_World->start();
        for (auto& pPlayer : m_Players)
        {
            if (pPlayer->index > 0)
            {
                m_World->shareWith(pPlayer->installation);
            }
            prepare(*pPlayer);
        }
        for (auto& pPlayer : m_Players)
        {
            startAndEnter(*pPlayer);
        }
        QElapsedTimer Clock;
        Clock.start();
        const qint64 End = static_cast<qint64>(m_Minutes * 60000.0);
        qint64 NextProgress = 60000;
        while (Clock.elapsed() < End)
        {
            TPlayer& Player = *m_Players[m_Random.bounded(static_cast<int>(m_Players.size()))];
            if (Player.inWorld)
            {
                act(Player);
            }
            else
            {
                startAndEnter(Player);
            }
            watch();
            if (m_Faults.size() > MaximumFaults)
            {
                std::printf("soak: stopped after %d faults\n", static_cast<int>(m_Faults.size()));
                break;
            }
            if (Clock.elapsed() >= NextProgress)
            {
                NextProgress += 60000;
                std::printf("soak: %lld of %.0f minutes, %d actions, %d faults\n",
                            static_cast<long long>(Clock.elapsed() / 60000), m_Minutes, m_Actions,
                            static_cast<int>(m_Faults.size()));
                std::fflush(stdout);
            }
        }
        m_PlayedMinutes = Clock.elapsed() / 60000.0;
        for (auto& pPlayer : m_Players)
        {
            quit(*pPlayer);
        }
        m_World->stop();
        QFile WorldLog(QDir(m_ReportFolder).filePath(QStringLiteral("world.log")));
        if (WorldLog.open(QIODevice::WriteOnly))
        {
            WorldLog.write(m_World->worldOutput().toUtf8());
        }
        if (m_World->worldOutput().contains(ReportPattern))
        {
            fault(nullptr, QStringLiteral("the local world's output holds a report"),
                  m_World->worldOutput().right(4000));
        }
        printSummary();
        return static_cast<int>(m_Faults.size());
    }

private:
    // Options for the soak's keys, the classic mouse scheme (Ctrl and the right button open a
    // context menu) and a window of its own place.
    void prepare(TPlayer& Player)
    {
        if (!Player.client->install())
        {
            throw std::runtime_error("the program could not be installed");
        }
        norva::test::chooseControlScheme(Player.installation, norva::config::EControlScheme::Classic);
        norva::test::placeWindow(Player.installation, QRect(40 * Player.index, 30 * Player.index, 1000, 800));
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Player.installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        int Bound = 0;
        for (const norva::test::TWayIn& Way : norva::test::WaysIn)
        {
            if (Way.keys == nullptr && Way.action != nullptr)
            {
                norva::test::bindKeyInEveryPreset(Hotkeys, keyOfWayIn(Bound++), QString::fromLatin1(Way.action));
            }
        }
        norva::test::bindKeyInEveryPreset(Hotkeys, AttackKey, QStringLiteral("AttackNextTarget"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    // Waits until the game screen shows the world map. The soak opens every sidebar widget, and at
    // 800x600 the columns they take leave the map well below its size at the smallest zoom.
    bool waitForMap(TPlayer& Player, QImage& Picture)
    {
        return waitFor(
            [&]
            {
                Picture = Player.window.screenshot();
                return !Picture.isNull() && !norva::test::worldMapArea(Picture, SmallestMap).isEmpty();
            },
            AnswerTimeoutMilliseconds);
    }

    // Starts the player's program, signs in and waits for the world map.
    void startAndEnter(TPlayer& Player)
    {
        // A fault found while the program stayed up leaves it where it stood (at the character
        // list, or in the world with a screen the soak did not expect): start it afresh.
        if (Player.client->process().state() == QProcess::Running)
        {
            quit(Player);
        }
        Player.client->process().setStandardOutputFile(Player.outputPath, QIODevice::Append);
        const QString Started =
            norva::test::startProgramAtStartScreen(*Player.client, Player.window, AnswerTimeoutMilliseconds);
        Player.started = Player.client->process().state() == QProcess::Running;
        if (!Started.isEmpty())
        {
            fault(&Player, QStringLiteral("the program did not reach its start screen"), Started);
            quit(Player);
            return;
        }
        signIn(Player);
    }

    void signIn(TPlayer& Player)
    {
        const int Logins = m_World->worldOutput().count(QStringLiteral("login of \""));
        expectPlayerCreature(Player);
        const QString Problem = norva::test::signInAndEnterWorld(*Player.client, Player.window, *m_World,
                                                                 AnswerTimeoutMilliseconds, entries(), Player.eMail);
        if (!Problem.isEmpty())
        {
            fault(&Player, QStringLiteral("the character did not enter the world"), Problem);
            quit(Player);
            return;
        }
        entered(Player, Logins);
    }

    // After a world entry: which character entered, where it stands, and the drawn map.
    void entered(TPlayer& Player, int LoginsBefore)
    {
        const QString Output = m_World->worldOutput();
        int At = -1;
        for (int Login = 0; Login <= LoginsBefore; ++Login)
        {
            At = Output.indexOf(QStringLiteral("login of \""), At + 1);
        }
        Player.character = At < 0 ? Player.characters.front() : Output.mid(At + 10).section(QLatin1Char('"'), 0, 0);
        // The world names the partner's field while the character enters; logins follow one another.
        const int PartnerAt = Output.indexOf(PartnerLine, std::max(At, 0));
        Player.partner.reset();
        if (PartnerAt >= 0)
        {
            const QStringList Parts =
                Output.mid(PartnerAt + PartnerLine.size()).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
            if (Parts.size() == 3)
            {
                Player.partner = QPoint(Parts[0].toInt(), Parts[1].toInt());
            }
        }
        QImage Picture;
        if (!waitForMap(Player, Picture))
        {
            fault(&Player, QStringLiteral("the game screen showed no world map"), QString());
            return;
        }
        const QString CreatureLine = QStringLiteral("Player creature ");
        const auto named = [&]
        {
            const QString Log = Player.client->logOfThisRun();
            return Log.count(CreatureLine) > Player.creatureLinesBefore &&
                   Log.mid(Log.lastIndexOf(CreatureLine) + CreatureLine.size()).startsWith(Player.character);
        };
        if (!waitFor(named, AnswerTimeoutMilliseconds))
        {
            fault(&Player, QStringLiteral("the program did not take up its player creature"), QString());
            return;
        }
        Player.inWorld = true;
        readField(Player);
    }

    // Before a world entry: the program names its player creature once more after it.
    static void expectPlayerCreature(TPlayer& Player)
    {
        Player.creatureLinesBefore = Player.client->logOfThisRun().count(QStringLiteral("Player creature "));
    }

    int entries() const { return m_World->worldOutput().count(QStringLiteral("character entered the world")); }

    // The field the world last put the player's character on.
    void readField(TPlayer& Player)
    {
        const QString Output = m_World->worldOutput();
        const QString Marker = Player.character + QStringLiteral(" stands at ");
        const int At = Output.lastIndexOf(Marker);
        if (At >= 0)
        {
            const QStringList Parts = Output.mid(At + Marker.size()).section(QLatin1Char('\n'), 0, 0).split(',');
            if (Parts.size() == 3)
            {
                Player.field = QPoint(Parts[0].toInt(), Parts[1].toInt());
            }
        }
    }

    // The world's last word on every character's field: a click that walked (a trade whose menu
    // missed its row), a refused step or a path cut short may have moved one since the soak last
    // looked.
    void readFields()
    {
        for (auto& pPlayer : m_Players)
        {
            if (pPlayer->inWorld)
            {
                readField(*pPlayer);
            }
        }
    }

    // The fields the other characters stand on.
    bool isTakenByAnother(const TPlayer& Player, const QPoint& Field) const
    {
        for (const auto& pOther : m_Players)
        {
            if (pOther.get() != &Player && pOther->inWorld && pOther->field == Field)
            {
                return true;
            }
        }
        return false;
    }

    // Keys go to the window that has the keyboard: the player's window takes it first, since
    // another program's window may have taken it meanwhile.
    static void press(const TPlayer& Player, const QStringList& Keys)
    {
        Player.window.raise();
        Player.window.focus();
        Player.window.pressKeys(Keys);
    }

    void act(TPlayer& Player)
    {
        Player.window.raise();
        Player.window.focus();
        // Most of a player's time goes to walking, talking and the screens; a change of character,
        // a new login or a new window size now and then.
        const int Roll = m_Random.bounded(100);
        const char* Name = Roll < 25   ? "walk"
                           : Roll < 40 ? "chat"
                           : Roll < 48 ? "trade"
                           : Roll < 55 ? "fight"
                           : Roll < 85 ? "screen"
                           : Roll < 90 ? "change character"
                           : Roll < 94 ? "log out and in"
                                       : "resize";
        const QString Action = QString::fromLatin1(Name);
        QElapsedTimer Took;
        Took.start();
        bool Done = false;
        if (Action == QLatin1String("walk"))
        {
            Done = walk(Player);
        }
        else if (Action == QLatin1String("chat"))
        {
            Done = chat(Player);
        }
        else if (Action == QLatin1String("trade"))
        {
            Done = trade(Player);
        }
        else if (Action == QLatin1String("fight"))
        {
            Done = fight(Player);
        }
        else if (Action == QLatin1String("screen"))
        {
            Done = screen(Player);
        }
        else if (Action == QLatin1String("change character"))
        {
            Done = changeCharacter(Player);
        }
        else if (Action == QLatin1String("log out and in"))
        {
            Done = logOutAndIn(Player);
        }
        else
        {
            Done = resize(Player);
        }
        if (Done)
        {
            ++m_Actions;
            ++m_ActionCounts[Action];
        }
        if (m_Verbose)
        {
            std::printf("soak: client %d (%s) %s: %s in %.1f s\n", Player.index, qPrintable(Player.character), Name,
                        Done ? "done" : "left out", Took.elapsed() / 1000.0);
            std::fflush(stdout);
        }
    }

    bool walk(TPlayer& Player)
    {
        static const struct
        {
            const char* key;
            QPoint step;
        } Steps[] = {{"Up", {0, -1}}, {"Down", {0, 1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
        // A step towards a field the program knows to be blocked (the trader, an object) is
        // refused by the program itself, which sends nothing, as a player sees: the soak steps from
        // where the world last put each character.
        readFields();
        std::vector<int> Open;
        for (int Index = 0; Index < 4; ++Index)
        {
            const QPoint To = Player.field + Steps[Index].step;
            if (isOpenField(To.x(), To.y()) && !isTakenByAnother(Player, To) && To != Player.partner)
            {
                Open.push_back(Index);
            }
        }
        if (Open.empty())
        {
            return false;
        }
        const auto& Step = Steps[Open[m_Random.bounded(static_cast<int>(Open.size()))]];
        const QString Marker = Player.character + QStringLiteral(" stands at ");
        const int Before = m_World->worldOutput().count(Marker);
        press(Player, {QString::fromLatin1(Step.key)});
        if (!waitFor([&] { return m_World->worldOutput().count(Marker) > Before; }, AnswerTimeoutMilliseconds))
        {
            return fault(&Player, QStringLiteral("a step reached no answer of the world"), lastLines(*m_World));
        }
        readField(Player);
        return true;
    }

    // A line said in the room reaches the world and every other character whose screen shows the
    // speaker's field, and no one else; their programs show it in their local chat.
    bool chat(TPlayer& Player)
    {
        readFields();
        const QImage Picture = Player.window.screenshot();
        const QPoint Field = norva::test::chatFieldCentre(Picture);
        if (Field.x() < 0)
        {
            return false;
        }
        const QString Line = QStringLiteral("soak line %1 of %2").arg(++Player.chatLines).arg(Player.index);
        // What an earlier line left in the field goes first; then the line, and Return sends it.
        Player.window.click(Field, 1);
        press(Player, {QStringLiteral("End"), QStringLiteral("shift+Home"), QStringLiteral("BackSpace")});
        Player.window.type(Line);
        press(Player, {QStringLiteral("Return")});
        const QString Said = QStringLiteral("%1 says \"%2\", heard by ").arg(Player.character, Line);
        if (!waitFor([&] { return m_World->worldOutput().contains(Said); }, AnswerTimeoutMilliseconds))
        {
            return fault(&Player, QStringLiteral("a said line did not reach the world"), lastLines(*m_World));
        }
        const QString Output = m_World->worldOutput();
        const QString Hearers = Output.mid(Output.indexOf(Said) + Said.size()).section(QLatin1Char('\n'), 0, 0);
        for (const auto& pOther : m_Players)
        {
            if (pOther.get() == &Player || !pOther->inWorld)
            {
                continue;
            }
            const bool InSight = isOnScreen(pOther->field, Player.field);
            if (InSight != Hearers.contains(pOther->character))
            {
                return fault(&Player,
                             (InSight ? QStringLiteral("%1 did not hear the line")
                                      : QStringLiteral("%1 heard the line off its screen"))
                                 .arg(pOther->character),
                             Output.right(3000));
            }
        }
        return true;
    }

    // The sword on the map offered to the trading partner through its context menu, and the trade
    // rejected again once the trade widget shows both offers.
    bool trade(TPlayer& Player)
    {
        // The map's fields are found from the room's picture, which must fill the view's top and
        // east edges and all its rows (mapFieldCentre).
        readFields();
        const bool RoomFillsTheView = Player.field.y() >= 101 && Player.field.y() <= 102 && Player.field.x() <= 104 &&
                                      Player.window.screenshot().size() == QSize(1000, 800);
        if (!RoomFillsTheView || !Player.partner || !isInView(Player.field, SwordField) ||
            !isInView(Player.field, *Player.partner) || isTakenByAnother(Player, SwordField) ||
            Player.field == SwordField)
        {
            return false;
        }
        QImage Picture = Player.window.screenshot();
        const QRect MapArea = norva::test::worldMapArea(Picture);
        if (MapArea.width() < 10 * norva::test::MapFieldSize)
        {
            return false;
        }
        const QPoint Sword = fieldCentre(MapArea, Player.field, SwordField);
        const QPoint Partner = fieldCentre(MapArea, Player.field, *Player.partner);
        Picture = norva::test::waitForStillPicture(Player.window, MapArea, 20000);
        if (Picture.isNull())
        {
            note(Player, QStringLiteral("the map did not hold still for a trade"));
            return false;
        }
        constexpr int TradeRowOffset = 5 + 6 * 18 + 2 * 6 + 18 / 2;
        const QRect MenuArea(Sword, QSize(120, TradeRowOffset + 18));
        Player.window.clickWithKeys(Sword, 3, {QStringLiteral("ctrl")});
        const QImage WithMenu = norva::test::waitForSettledChange(Player.window, Picture, MenuArea, 0.3, 20000);
        if (WithMenu.isNull())
        {
            note(Player, QStringLiteral("the sword's context menu did not show"));
            return false;
        }
        const int OffersBefore = m_World->worldOutput().count(QStringLiteral("client trade offer"));
        const int PathsBefore = m_World->worldOutput().count(QStringLiteral("client path"));
        const int PathEndsBefore = m_World->worldOutput().count(QStringLiteral(" after the path"));
        Player.window.click(Sword + QPoint(30, TradeRowOffset), 1);
        norva::test::waitForSettledChange(Player.window, WithMenu, MenuArea, 0.3, 5000);
        Player.window.click(Partner, 1);
        if (!waitFor([&] { return m_World->worldOutput().count(QStringLiteral("client trade offer")) > OffersBefore; },
                     10000))
        {
            // The menu's rows differ when something else lies on the sword's field: the player
            // closes what opened.
            Player.window.screenshot().save(QDir(m_ReportFolder).filePath(QStringLiteral("trade-not-offered.png")));
            note(Player, QStringLiteral("the sword's menu led to no trade offer"));
            press(Player, {QStringLiteral("Escape")});
            // A click that missed the menu's row walks towards the partner: the walk ends before
            // the next action, which starts from where it ended.
            if (m_World->worldOutput().count(QStringLiteral("client path")) > PathsBefore)
            {
                waitFor([&]
                        { return m_World->worldOutput().count(QStringLiteral(" after the path")) > PathEndsBefore; },
                        20000);
            }
            readField(Player);
            return false;
        }
        constexpr int TradeSlotSize = 34;
        std::vector<QPoint> Slots;
        if (!waitFor(
                [&]
                {
                    Slots = norva::test::findSlots(Player.window.screenshot(), TradeSlotSize, 200, true);
                    return Slots.size() >= 2;
                },
                20000))
        {
            // In a wider window the trade widget may open in a column of its own away from the
            // window's right edge.
            note(Player, QStringLiteral("the trade widget's offers were not found at the window's right edge"));
            press(Player, {QStringLiteral("Escape")});
            return true;
        }
        const int RejectsBefore = m_World->worldOutput().count(QStringLiteral("client trade reject"));
        Player.window.click(Slots.front() + QPoint(64 + 30, TradeSlotSize + 4 + 10), 1);
        if (!waitFor([&]
                     { return m_World->worldOutput().count(QStringLiteral("client trade reject")) > RejectsBefore; },
                     20000))
        {
            Player.window.screenshot().save(QDir(m_ReportFolder).filePath(QStringLiteral("trade-not-rejected.png")));
            note(Player, QStringLiteral("the click on the trade's Reject reached no answer of the world"));
        }
        return true;
    }

    // The attack key targets the creatures in view in turn; the room's monster, while it lives,
    // falls to the characters' attacks and leaves its loot.
    bool fight(TPlayer& Player)
    {
        const QString Looted = QStringLiteral("hunting: sent kill tracking: \"");
        const int Before = m_World->worldOutput().count(Looted);
        for (int Attempt = 0; Attempt < 4; ++Attempt)
        {
            press(Player, {AttackKey});
            if (waitFor([&] { return m_World->worldOutput().count(Looted) > Before; }, 3000))
            {
                ++m_Kills;
                break;
            }
        }
        press(Player, {QStringLiteral("Escape")});
        return true;
    }

    // A dialog or widget opened by its key and closed again: Escape for a dialog, the key once more
    // for a widget.
    bool screen(TPlayer& Player)
    {
        static const std::vector<TWayKey> Ways = waysInByKey();
        const TWayKey& Way = Ways[static_cast<std::size_t>(m_Random.bounded(static_cast<int>(Ways.size())))];
        const auto picture = [&Player]
        {
            const QImage Still =
                norva::test::waitForStillPicture(Player.window, Player.window.screenshot().rect(), 10000);
            return Still.isNull() ? Player.window.screenshot() : Still;
        };
        const QImage Before = picture();
        press(Player, {Way.key});
        QImage Opened;
        QRect Box;
        const bool Shown = waitFor(
            [&]
            {
                Opened = Player.window.screenshot();
                Box = norva::test::clearlyChangedBox(Before, Opened);
                return Box.width() >= 40 && Box.height() >= 30;
            },
            20000);
        if (!Shown)
        {
            note(Player, Way.name + QStringLiteral(" showed nothing on its key"));
            return false;
        }
        Opened = picture();
        Box = norva::test::clearlyChangedBox(Before, Opened);
        // Closed: the box shows what it showed before, or (a widget that was open already, which its
        // key closed and opens again elsewhere in its column) something else than it did open.
        const auto closed = [&]
        {
            const QImage Now = Player.window.screenshot();
            return norva::test::shareChangedClearly(Before, Now, Box) < 0.2 ||
                   norva::test::shareChangedClearly(Opened, Now, Box) > 0.5;
        };
        press(Player, {QStringLiteral("Escape")});
        if (!waitFor(closed, 3000))
        {
            press(Player, {Way.key});
            if (!waitFor(closed, 5000))
            {
                // A dialog whose field kept the keyboard: a click on its title bar gives the
                // dialog the keys, and Escape closes it.
                Player.window.click(QPoint(Box.center().x(), Box.top() + 10), 1);
                press(Player, {QStringLiteral("Escape")});
                if (!waitFor(closed, AnswerTimeoutMilliseconds))
                {
                    note(Player, Way.name + QStringLiteral(" stays open on Escape, its key and Escape after a click"));
                    quit(Player);
                    return true;
                }
                note(Player, Way.name + QStringLiteral(" closes on Escape only after a click on it"));
            }
        }
        ++m_ScreenCounts[Way.name];
        return true;
    }

    bool changeCharacter(TPlayer& Player)
    {
        const QString ListLine = QStringLiteral("Showing the character list");
        const int ListsBefore = Player.client->logOfThisRun().count(ListLine);
        const int Logins = m_World->worldOutput().count(QStringLiteral("login of \""));
        const int Entries = entries();
        press(Player, {QStringLiteral("ctrl+g")});
        if (!waitFor([&] { return Player.client->logOfThisRun().count(ListLine) > ListsBefore; },
                     AnswerTimeoutMilliseconds))
        {
            return fault(&Player, QStringLiteral("Ctrl+G showed no character list"), QString());
        }
        Player.inWorld = false;
        // The list shows the account's characters by name.
        QStringList Rows = Player.characters;
        Rows.sort();
        const QString OtherName =
            Player.characters[(Player.characters.indexOf(Player.character) + 1) % Player.characters.size()];
        const int Other = Rows.indexOf(OtherName);
        QStringList Keys{QStringLiteral("Up"), QStringLiteral("Up")};
        for (int Row = 0; Row < Other; ++Row)
        {
            Keys << QStringLiteral("Down");
        }
        Keys << QStringLiteral("Return");
        expectPlayerCreature(Player);
        press(Player, Keys);
        if (!waitFor([&] { return entries() > Entries; }, AnswerTimeoutMilliseconds))
        {
            return fault(&Player, QStringLiteral("the chosen character did not enter the world"), lastLines(*m_World));
        }
        entered(Player, Logins);
        if (Player.inWorld && Player.character != OtherName)
        {
            note(Player,
                 QStringLiteral("the character list entered %1 where %2 was chosen").arg(Player.character, OtherName));
        }
        return Player.inWorld;
    }

    // Ctrl+L logs out, back to the character list, where Return enters the world again.
    bool logOutAndIn(TPlayer& Player)
    {
        const QString ListLine = QStringLiteral("Showing the character list");
        const QString LoggedOut = QStringLiteral("connection closed: logged out");
        const int ListsBefore = Player.client->logOfThisRun().count(ListLine);
        const int Closed = m_World->worldOutput().count(LoggedOut);
        press(Player, {QStringLiteral("ctrl+l")});
        if (!waitFor([&] { return m_World->worldOutput().count(LoggedOut) > Closed; }, AnswerTimeoutMilliseconds))
        {
            return fault(&Player, QStringLiteral("Ctrl+L did not log out"), lastLines(*m_World));
        }
        Player.inWorld = false;
        if (!waitFor([&] { return Player.client->logOfThisRun().count(ListLine) > ListsBefore; },
                     AnswerTimeoutMilliseconds))
        {
            return fault(&Player, QStringLiteral("the character list did not come back after the logout"), QString());
        }
        const int Logins = m_World->worldOutput().count(QStringLiteral("login of \""));
        const int Entries = entries();
        expectPlayerCreature(Player);
        press(Player, {QStringLiteral("Return")});
        if (!waitFor([&] { return entries() > Entries; }, AnswerTimeoutMilliseconds))
        {
            return fault(&Player, QStringLiteral("the character did not enter the world again"), lastLines(*m_World));
        }
        entered(Player, Logins);
        return Player.inWorld;
    }

    bool resize(TPlayer& Player)
    {
        const QSize Size = WindowSizes[m_Random.bounded(static_cast<int>(std::size(WindowSizes)))];
        Player.window.resize(Size);
        QImage Picture;
        if (!waitFor(
                [&]
                {
                    Picture = Player.window.screenshot();
                    return Picture.size() == Size && !norva::test::worldMapArea(Picture, SmallestMap).isEmpty();
                },
                AnswerTimeoutMilliseconds))
        {
            return fault(
                &Player,
                QStringLiteral("the window did not show the map at %1x%2").arg(Size.width()).arg(Size.height()),
                QString());
        }
        return true;
    }

    // Every program still runs and its output holds no report; the world still runs.
    void watch()
    {
        for (auto& pPlayer : m_Players)
        {
            scanOutput(*pPlayer);
            if (pPlayer->client->process().state() != QProcess::Running && pPlayer->started)
            {
                ++m_Crashes;
                pPlayer->started = false;
                pPlayer->inWorld = false;
                fault(pPlayer.get(),
                      QStringLiteral("the program ended (exit code %1)").arg(pPlayer->client->process().exitCode()),
                      pPlayer->client->logOfThisRun().right(4000));
            }
        }
        if (!m_World->isRunning())
        {
            fault(nullptr, QStringLiteral("the local world's servers stopped"), m_World->worldOutput().right(4000));
            throw std::runtime_error("the local world stopped");
        }
        const std::vector<int> Unanswered = norva::test::unhandledClientMessages(m_World->worldOutput());
        for (std::size_t Index = m_UnansweredSeen; Index < Unanswered.size(); ++Index)
        {
            fault(nullptr, QStringLiteral("the world had no answer to client message %1").arg(Unanswered[Index]),
                  QString());
        }
        m_UnansweredSeen = Unanswered.size();
    }

    void scanOutput(TPlayer& Player)
    {
        QFile Output(Player.outputPath);
        if (!Output.open(QIODevice::ReadOnly) || Output.size() <= Player.outputScanned)
        {
            return;
        }
        Output.seek(Player.outputScanned);
        const QString Text = QString::fromLocal8Bit(Output.readAll());
        Player.outputScanned = Output.size();
        if (Text.contains(ReportPattern))
        {
            ++m_Reports;
            fault(&Player, QStringLiteral("the program's output holds a report"), Text.right(8000));
        }
    }

    // Ends the program as a desktop session does; it must end in time with 0.
    void quit(TPlayer& Player)
    {
        Player.inWorld = false;
        Player.started = false;
        if (Player.client->process().state() != QProcess::Running)
        {
            return;
        }
        if (!Player.client->quit(AnswerTimeoutMilliseconds))
        {
            fault(&Player, QStringLiteral("the program did not end on SIGTERM"), QString());
            Player.client->process().kill();
            Player.client->waitForFinished();
        }
        else if (Player.client->process().exitStatus() != QProcess::NormalExit ||
                 Player.client->process().exitCode() != 0)
        {
            ++m_Crashes;
            fault(&Player,
                  QStringLiteral("the program ended with %1 on SIGTERM").arg(Player.client->process().exitCode()),
                  Player.client->logOfThisRun().right(4000));
        }
        scanOutput(Player);
    }

    static QString lastLines(TLocalWorldProcesses& World) { return World.worldOutput().right(3000); }

    // Notes a fault, keeps the evidence in the report folder and prints it; false, for the action.
    bool fault(TPlayer* pPlayer, const QString& What, const QString& Evidence)
    {
        const QString Who = pPlayer == nullptr
                                ? QStringLiteral("world")
                                : QStringLiteral("client %1 (%2)").arg(pPlayer->index).arg(pPlayer->character);
        const QString Line =
            QStringLiteral("%1 %2: %3").arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate), Who, What);
        m_Faults << Line;
        std::printf("soak: FAULT %s\n", qPrintable(Line));
        std::fflush(stdout);
        QDir().mkpath(m_ReportFolder);
        QFile Report(QDir(m_ReportFolder).filePath(QStringLiteral("fault-%1.txt").arg(m_Faults.size())));
        if (Report.open(QIODevice::WriteOnly))
        {
            QTextStream Out(&Report);
            Out << Line << "\n\n" << Evidence << "\n";
            if (pPlayer != nullptr)
            {
                Out << "\n--- the program's log of this run ---\n" << pPlayer->client->logOfThisRun().right(20000);
                QFile Output(pPlayer->outputPath);
                if (Output.open(QIODevice::ReadOnly))
                {
                    Out << "\n--- the program's output ---\n" << QString::fromLocal8Bit(Output.readAll()).right(20000);
                }
                pPlayer->window.screenshot().save(
                    QDir(m_ReportFolder).filePath(QStringLiteral("fault-%1.png").arg(m_Faults.size())));
            }
        }
        return false;
    }

    // Notes what a player meets that is no fault of memory or of answering: printed once with the
    // summary, each with how often it happened.
    void note(const TPlayer& Player, const QString& What)
    {
        if (m_Verbose)
        {
            std::printf("soak: client %d: %s\n", Player.index, qPrintable(What));
        }
        ++m_Notes[What];
    }

    void printSummary() const
    {
        QStringList Counts;
        for (const auto& [Action, Count] : m_ActionCounts)
        {
            Counts << QStringLiteral("%1 %2").arg(Action).arg(Count);
        }
        std::printf("soak: %d clients, %.1f minutes, %d actions (%s), %d kills of the monster, %d screens opened "
                    "and closed in %d ways\n",
                    static_cast<int>(m_Players.size()), m_PlayedMinutes, m_Actions, qPrintable(Counts.join(", ")),
                    m_Kills,
                    m_ActionCounts.count(QStringLiteral("screen")) ? m_ActionCounts.at(QStringLiteral("screen")) : 0,
                    static_cast<int>(m_ScreenCounts.size()));
        std::printf("soak: reports %d, crashes %d, faults %d%s\n", m_Reports, m_Crashes,
                    static_cast<int>(m_Faults.size()), m_Faults.isEmpty() ? ": none" : "");
        for (const QString& Fault : m_Faults)
        {
            std::printf("  %s\n", qPrintable(Fault));
        }
        for (const auto& [What, Count] : m_Notes)
        {
            std::printf("soak: noted %d times: %s\n", Count, qPrintable(What));
        }
    }

    bool m_Verbose;
    double m_Minutes;
    double m_PlayedMinutes = 0.0;
    QRandomGenerator m_Random;
    QString m_ReportFolder;
    std::vector<std::unique_ptr<TPlayer>> m_Players;
    std::unique_ptr<TLocalWorldProcesses> m_World;
    int m_Actions = 0;
    int m_Kills = 0;
    int m_Reports = 0;
    int m_Crashes = 0;
    std::size_t m_UnansweredSeen = 0;
    std::map<QString, int> m_ActionCounts;
    std::map<QString, int> m_ScreenCounts;
    std::map<QString, int> m_Notes;
    QStringList m_Faults;
};

} // namespace

int norva::test::runSoak(int argc, char** argv)
{
    QApplication Application(argc, argv);
    QCommandLineParser Parser;
    Parser.setApplicationDescription(
        QStringLiteral("Plays two or three programs in the local world for a given time."));
    Parser.addHelpOption();
    const QCommandLineOption Minutes(QStringLiteral("minutes"), QStringLiteral("How long to play."),
                                     QStringLiteral("minutes"), QStringLiteral("10"));
    const QCommandLineOption Clients(QStringLiteral("clients"), QStringLiteral("How many programs play (2 or 3)."),
                                     QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption Seed(QStringLiteral("seed"), QStringLiteral("The seed of the players' choices."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    const QCommandLineOption Report(QStringLiteral("report"), QStringLiteral("Where the evidence of each fault goes."),
                                    QStringLiteral("folder"), QStringLiteral("soak-report"));
    const QCommandLineOption Verbose(QStringLiteral("verbose"), QStringLiteral("Prints each action as it ends."));
    Parser.addOptions({Minutes, Clients, Seed, Report, Verbose});
    Parser.process(Application);
    const int ClientCount = Parser.value(Clients).toInt();
    const double PlayMinutes = Parser.value(Minutes).toDouble();
    if (ClientCount < 2 || ClientCount > 3 || PlayMinutes <= 0.0)
    {
        std::fprintf(stderr, "norva_soak: --clients takes 2 or 3, --minutes a positive time\n");
        return 2;
    }
    try
    {
        TSoak Soak(ClientCount, PlayMinutes, Parser.value(Seed).toUInt(), QDir(Parser.value(Report)).absolutePath(),
                   Parser.isSet(Verbose));
        return Soak.run() == 0 ? 0 : 1;
    }
    catch (const std::exception& Error)
    {
        std::fprintf(stderr, "norva_soak: %s\n", Error.what());
        return 1;
    }
}
