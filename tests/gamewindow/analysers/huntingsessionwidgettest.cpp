// The hunting session analyser on its real QML and a real test session standing at a fixed
// moment: its figures, the text and JSON exports, the files they are saved to in the "log"
// folder (and the failures that must not be reported as saved), its menu and the reset of the
// hunting session through the generic game-action handler.
#include "../contextmenu/contextmenutestsupport.h"
#include "huntinganalysertestsupport.h"
#include "testgamesession.h"

#include "appearances/appearanceinstancefactory.h"
#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "cyclopedia/analyserrecords.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactiontype.h"
#include "input/genericgameactionhandler.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"
#include "support/legibility.h"
#include "support/tempinstallation.h"

#include <QFile>
#include <QFileDevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using norva::gamewindow::THuntingSessionWidgetController;
using norva::test::localTime;

constexpr quint32 HuntingCharacterId = 5120;

// The hunt starts at 09:00:00 and the session clock stands at 10:02:03 the same day.
const ::shared::TMilliseconds HuntStart = localTime(2026, 3, 14, 9, 0, 0);
const ::shared::TMilliseconds HuntNow = localTime(2026, 3, 14, 10, 2, 3);

constexpr std::uint16_t IngotType = 3400;
constexpr std::uint16_t PotionType = 3500;

// Answers one translation id with a text of the test's choosing, before every other translator.
class TOneTextTranslator : public QTranslator
{
public:
    TOneTextTranslator(const char* Id, QString Text)
        : m_Id(Id)
        , m_Text(std::move(Text))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        return m_Id == SourceText ? m_Text : QString();
    }

private:
    QByteArray m_Id;
    QString m_Text;
};

class HuntingSessionWidgetTest : public testing::Test
{
protected:
    HuntingSessionWidgetTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        // The tooltips of the widget's icon buttons.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Menu.window.engine());
        m_Services.pClock = std::make_shared<norva::test::TStandingClock>(HuntNow);
        m_Services.pItemPrices = m_pPrices;
        m_pPrices->prices = {{IngotType, 1234567}, {PotionType, 1000000}};
        m_pSession = m_Services.makeSession();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(HuntingCharacterId);
        m_pWidget = std::make_unique<THuntingSessionWidgetController>(
            m_Menu.window.contentItem(), m_Menu.window.engine(), m_Services.pFileSystemHelper);
        m_pWidget->connectToGameSession(m_pSession);
        QObject::connect(m_pWidget.get(), &THuntingSessionWidgetController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(std::move(pAction)); });
        // What the session's generic handler reports goes the same way.
        QObject::connect(part<norva::input::TGenericGameActionHandler>().get(),
                         &norva::input::TGenericGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(std::move(pAction)); });
    }

    template <typename T>
    std::shared_ptr<T> part() const
    {
        return m_pSession->findPart<T>();
    }

    // A hunt from 09:00:00 to 10:02:03: kills, loot worth 1,234,567, supplies worth 2,000,000
    // (a negative balance), experience and damage.
    void hunt()
    {
        m_pSession->onPrepareNextFrameToRender(HuntStart);
        const auto pHunting = part<norva::cyclopedia::THuntingSessionStorage>();
        pHunting->addKilledMonster(QStringLiteral("Slime"));
        pHunting->addKilledMonster(QStringLiteral("Rat"));
        pHunting->addKilledMonster(QStringLiteral("Slime"));
        const auto pGainWaste = part<norva::cyclopedia::TGainWasteStorage>();
        pGainWaste->addLootedItem(record(IngotType, QStringLiteral("gold ingot"), 1));
        pGainWaste->addWastedItem(record(PotionType, QStringLiteral("mana potion"), 2));
        part<norva::cyclopedia::TImpactStorage>()->addDamage(12345, 0, HuntNow - 1000);
        // Gained at the start, long before the hour's rate looks.
        const auto pProgress = part<norva::cyclopedia::TProgressStorage>();
        pProgress->getActualExperienceTracker()->addExperience(1234567);
        pProgress->getBaseExperienceTracker()->addExperience(1000000);
        m_pSession->onPrepareNextFrameToRender(HuntNow);
    }

    static norva::cyclopedia::TGainWasteItemRecord record(std::uint16_t Type, const QString& Name, std::uint32_t Count)
    {
        norva::cyclopedia::TGainWasteItemRecord Record;
        Record.objectType = Type;
        Record.name = Name;
        Record.addCount(Count);
        return Record;
    }

    void setShowBaseXp(bool Show) { part<norva::cyclopedia::THuntingSessionStorage>()->setShowBaseXp(Show); }

    // The console messages the widget published, as text.
    // Hands the save actions published from the given one on to the session's generic handler,
    // which every action reaches in the program and which writes the files.
    void handSavesToTheHandler(std::size_t From)
    {
        const std::vector<std::shared_ptr<norva::input::IGameAction>> Published(m_Published.begin() + From,
                                                                                m_Published.end());
        for (const auto& pAction : Published)
        {
            if (pAction->getType() == norva::input::GameActionType::SaveTextToFile ||
                pAction->getType() == norva::input::GameActionType::SaveJsonDocumentToFile)
            {
                part<norva::input::TGenericGameActionHandler>()->handleGameAction(pAction);
            }
        }
    }

    // Saves the session as the menu's entries do, through the generic handler.
    QString save(THuntingSessionWidgetController::EExportFormat Format)
    {
        const std::size_t From = m_Published.size();
        const QString Path = m_pWidget->saveSessionToFile(Format);
        handSavesToTheHandler(From);
        return Path;
    }

    std::vector<QString> consoleMessages() const
    {
        std::vector<QString> Texts;
        for (const auto& pAction : m_Published)
        {
            if (const auto pMessage = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(pAction))
            {
                Texts.push_back(pMessage->getText());
            }
        }
        return Texts;
    }

    norva::contracts::TContextMenuEntryItem* menuEntry(const QString& Text)
    {
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == Text)
            {
                return pEntry;
            }
        }
        return nullptr;
    }

    QString valueOfRow(const char* RowName) const
    {
        auto* pRow = m_pWidget->getWidgetItem()->findChild<QQuickItem*>(QLatin1String(RowName));
        if (!pRow)
        {
            return QStringLiteral("<no row>");
        }
        auto* pValue = pRow->findChild<QQuickItem*>(QStringLiteral("valueText"));
        return pValue ? pValue->property("text").toString() : QStringLiteral("<no value>");
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TFixedItemPrices> m_pPrices = std::make_shared<norva::test::TFixedItemPrices>();
    std::shared_ptr<norva::test::TTestGameSession> m_pSession;
    std::unique_ptr<THuntingSessionWidgetController> m_pWidget;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(HuntingSessionWidgetTest, TheTextExportListsEveryFigureWithFullNumbersAndTheBaseRowsOnlyWhenShown)
{
    hunt();
    const QString Head = QStringLiteral("Session data: From 2026-03-14, 09:00:00 to 2026-03-14, 10:02:03\n"
                                        "Session: 01:02h\n");
    const QString Tail = QStringLiteral("Loot: 1,234,567\n"
                                        "Supplies: 2,000,000\n"
                                        "Balance: -765,433\n"
                                        "Damage: 12,345\n"
                                        "Damage/h: 12,345\n"
                                        "Healing: 0\n"
                                        "Healing/h: 0\n"
                                        "Killed Monsters:\n"
                                        "1x Rat\n"
                                        "2x Slime\n"
                                        "Looted Items:\n"
                                        "1x gold ingot");
    setShowBaseXp(true);
    EXPECT_EQ(m_pWidget->buildSessionText().toStdString(),
              (Head + QStringLiteral("Raw XP Gain: 1,000,000\nXP Gain: 1,234,567\nRaw XP/h: 0\nXP/h: 0\n") + Tail)
                  .toStdString());
    EXPECT_EQ(m_pWidget->buildSessionText().split(QLatin1Char('\n')).indexOf(QStringLiteral("Killed Monsters:")), 13);

    setShowBaseXp(false);
    EXPECT_EQ(m_pWidget->buildSessionText().toStdString(),
              (Head + QStringLiteral("XP Gain: 1,234,567\nXP/h: 0\n") + Tail).toStdString());
    EXPECT_EQ(m_pWidget->buildSessionText().split(QLatin1Char('\n')).indexOf(QStringLiteral("Killed Monsters:")), 11);

    // The properties carry the shortened renderings after the full number; the balance keeps its sign.
    EXPECT_TRUE(m_pWidget->getGainString().startsWith(QStringLiteral("1,234,567") + QChar(0x9C)));
    EXPECT_TRUE(m_pWidget->getGainString().contains(QStringLiteral("1,234k")));
    EXPECT_EQ(m_pWidget->getGainWasteSum(), -765433);
    EXPECT_TRUE(m_pWidget->getGainWasteSumString().startsWith(QStringLiteral("-765,433")));
}

TEST_F(HuntingSessionWidgetTest, TheJsonExportNamesItsMembersByTranslationAndListsKillsAndLoot)
{
    hunt();
    setShowBaseXp(false);
    QJsonObject Object = m_pWidget->buildSessionJson().object();
    EXPECT_EQ(Object.value(QStringLiteral("Session Start")).toString(), QStringLiteral("2026-03-14, 09:00:00"));
    EXPECT_EQ(Object.value(QStringLiteral("Session End")).toString(), QStringLiteral("2026-03-14, 10:02:03"));
    EXPECT_EQ(Object.value(QStringLiteral("Session Length")).toString(), QStringLiteral("01:02h"));
    EXPECT_EQ(Object.value(QStringLiteral("XP Gain")).toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Object.value(QStringLiteral("Loot")).toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(Object.value(QStringLiteral("Balance")).toString(), QStringLiteral("-765,433"));
    EXPECT_EQ(Object.value(QStringLiteral("Damage")).toString(), QStringLiteral("12,345"));
    EXPECT_FALSE(Object.contains(QStringLiteral("Raw XP Gain")));
    EXPECT_FALSE(Object.contains(QStringLiteral("Raw XP/h")));
    EXPECT_EQ(
        Object.value(QStringLiteral("Killed Monsters")).toArray(),
        (QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Rat")}, {QStringLiteral("Count"), 1}},
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("Slime")}, {QStringLiteral("Count"), 2}}}));
    EXPECT_EQ(Object.value(QStringLiteral("Looted Items")).toArray(),
              (QJsonArray{
                  QJsonObject{{QStringLiteral("name"), QStringLiteral("gold ingot")}, {QStringLiteral("Count"), 1}}}));
    EXPECT_EQ(Object.size(), 14);

    setShowBaseXp(true);
    Object = m_pWidget->buildSessionJson().object();
    EXPECT_EQ(Object.value(QStringLiteral("Raw XP Gain")).toString(), QStringLiteral("1,000,000"));
    EXPECT_EQ(Object.value(QStringLiteral("Raw XP/h")).toString(), QStringLiteral("0"));
    EXPECT_EQ(Object.size(), 16);
}

TEST_F(HuntingSessionWidgetTest, AnEmptyHuntEndsWithTheNoneLinesAndNoSessionExportsNothing)
{
    m_pSession->onPrepareNextFrameToRender(HuntStart);
    EXPECT_TRUE(m_pWidget->buildSessionText().endsWith(QStringLiteral("Killed Monsters:\nNone\nLooted Items:\nNone")));
    const QJsonObject Object = m_pWidget->buildSessionJson().object();
    EXPECT_TRUE(Object.value(QStringLiteral("Killed Monsters")).toArray().isEmpty());
    EXPECT_TRUE(Object.value(QStringLiteral("Looted Items")).toArray().isEmpty());

    m_pWidget->connectToGameSession(nullptr);
    EXPECT_TRUE(m_pWidget->buildSessionText().isEmpty());
    EXPECT_TRUE(m_pWidget->buildSessionJson().isEmpty());
    EXPECT_EQ(m_pWidget->getSessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_EQ(m_pWidget->getAccumulatedXpString(), QStringLiteral("0"));
    EXPECT_EQ(m_pWidget->getXpPerHourString(), QString());
    EXPECT_EQ(m_pWidget->getGainString(), QStringLiteral("0"));
    EXPECT_EQ(m_pWidget->getDamagePerHourString(), QString());
    EXPECT_TRUE(m_pWidget->getKilledMonsters().isEmpty());
    // No session, no menu and no file.
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_TRUE(m_Menu.menu->getEntries().isEmpty());
    EXPECT_TRUE(m_pWidget->saveSessionToFile(THuntingSessionWidgetController::EExportFormat::Text).isEmpty());
}

TEST_F(HuntingSessionWidgetTest, TheSessionLengthCountsWholeMinutesAndItsHoursGrowPastTwoDigits)
{
    const auto pHunting = part<norva::cyclopedia::THuntingSessionStorage>();
    const std::vector<std::pair<::shared::TMilliseconds, QString>> Cases = {
        {59999, QStringLiteral("00:00h")},
        {3600000, QStringLiteral("01:00h")},
        {600LL * 3600000, QStringLiteral("600:00h")},
    };
    ::shared::TMilliseconds Start = HuntStart;
    for (const auto& [Length, Text] : Cases)
    {
        m_pSession->onPrepareNextFrameToRender(Start);
        pHunting->reset();
        m_pSession->onPrepareNextFrameToRender(Start + Length);
        EXPECT_EQ(m_pWidget->getSessionLengthString(), Text) << Length;
        Start += Length;
    }
}

TEST_F(HuntingSessionWidgetTest, SavingWritesIntoTheLogFolderAndASecondSaveInTheSameSecondReplacesTheFile)
{
    hunt();
    const QString LogFolder = m_Services.pFileSystemHelper->getLogDirectory().absolutePath();
    const QString TextPath = save(THuntingSessionWidgetController::EExportFormat::Text);
    EXPECT_EQ(TextPath, LogFolder + QStringLiteral("/Hunting_Session_2026-03-14_100203.txt"));
    QFile TextFile(TextPath);
    ASSERT_TRUE(TextFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(TextFile.readAll()), m_pWidget->buildSessionText());
    TextFile.close();

    const QString JsonPath = save(THuntingSessionWidgetController::EExportFormat::Json);
    EXPECT_EQ(JsonPath, LogFolder + QStringLiteral("/Hunting_Session_2026-03-14_100203.json"));
    QFile JsonFile(JsonPath);
    ASSERT_TRUE(JsonFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(JsonFile.readAll()), m_pWidget->buildSessionJson());

    // The widget asks for each file, and the handler that wrote it says so.
    ASSERT_EQ(m_Published.size(), 4u);
    EXPECT_EQ(m_Published[0]->getType(), norva::input::GameActionType::SaveTextToFile);
    EXPECT_EQ(m_Published[2]->getType(), norva::input::GameActionType::SaveJsonDocumentToFile);
    const auto pSaved = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(m_Published[1]);
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(pSaved->getType(), norva::input::GameActionType::AddTextMessageToConsole);
    EXPECT_EQ(pSaved->getText(), QStringLiteral("Hunting session saved to %1.").arg(TextPath));
    EXPECT_EQ(pSaved->getColor(), norva::chat::getColorForChatMessageMode(norva::chat::EChatmessageMode::Status));

    // The clock still stands in the same second: the same name, the newer content.
    part<norva::cyclopedia::THuntingSessionStorage>()->addKilledMonster(QStringLiteral("Wolf"));
    EXPECT_EQ(save(THuntingSessionWidgetController::EExportFormat::Text), TextPath);
    ASSERT_TRUE(TextFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(TextFile.readAll()).contains(QStringLiteral("1x Wolf")));
}

TEST_F(HuntingSessionWidgetTest, AFailedSaveIsReportedAsFailedAndNeverAsSaved)
{
    hunt();
    const QString LogPath = m_Services.pFileSystemHelper->getLogDirectory().absolutePath();
    struct TCase
    {
        const char* name;
        std::function<bool()> breakFolder;
        std::function<void()> mend;
    };
    const std::vector<TCase> Cases = {
        {"read-only folder",
         [&]
         {
             QFile::setPermissions(LogPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             // A user who may write anywhere ignores the folder's permissions.
             QFile Probe(LogPath + QStringLiteral("/probe"));
             const bool Writable = Probe.open(QIODevice::WriteOnly);
             Probe.remove();
             return !Writable;
         },
         [&]
         { QFile::setPermissions(LogPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }},
        {"a file where the folder should be",
         [&]
         {
             QDir(LogPath).removeRecursively();
             QFile Blocker(LogPath);
             return Blocker.open(QIODevice::WriteOnly) && Blocker.write("x") == 1;
         },
         [&] { QFile::remove(LogPath); }},
    };
    for (const TCase& Case : Cases)
    {
        if (!Case.breakFolder())
        {
            Case.mend();
            continue;
        }
        for (const auto Format : {THuntingSessionWidgetController::EExportFormat::Text,
                                  THuntingSessionWidgetController::EExportFormat::Json})
        {
            m_Published.clear();
            QString Path;
            EXPECT_NO_THROW(Path = save(Format)) << Case.name;
            EXPECT_FALSE(QFileInfo(Path).isFile()) << Case.name;
            const auto Messages = consoleMessages();
            ASSERT_EQ(Messages.size(), 1u) << Case.name;
            EXPECT_TRUE(Messages[0].startsWith(QStringLiteral("The hunting session could not be saved to ")))
                << Case.name << ": " << Messages[0].toStdString();
            EXPECT_FALSE(Messages[0].contains(QStringLiteral("saved to %1.").arg(LogPath))) << Case.name;
        }
        Case.mend();
    }
    // The menu entry itself never lets an error out.
    QDir(LogPath).removeRecursively();
    QFile(LogPath).open(QIODevice::WriteOnly);
    m_pWidget->requestConfigurationContextMenu();
    auto* pSave = menuEntry(QStringLiteral("Save as JSON File"));
    ASSERT_NE(pSave, nullptr);
    m_Published.clear();
    EXPECT_NO_THROW(emit pSave->triggered());
    EXPECT_NO_THROW(handSavesToTheHandler(0));
    ASSERT_EQ(consoleMessages().size(), 1u);
    EXPECT_TRUE(consoleMessages()[0].startsWith(QStringLiteral("The hunting session could not be saved")));
    QFile::remove(LogPath);
}

TEST_F(HuntingSessionWidgetTest, ATranslatedFileNameCannotLeaveTheLogFolder)
{
    hunt();
    const QString LogFolder = m_Services.pFileSystemHelper->getLogDirectory().absolutePath();
    for (const QString& Pattern :
         {QStringLiteral("../../escaped_%1.%2"), QStringLiteral("/tmp/escaped_%1.%2"),
          QStringLiteral("..\\..\\escaped_%1.%2"), QStringLiteral(".."), QStringLiteral("sub/../../escaped_%1.%2")})
    {
        TOneTextTranslator Translator("huntinganalyser_session_export_file_name", Pattern);
        QCoreApplication::installTranslator(&Translator);
        const QString Name =
            THuntingSessionWidgetController::makeExportFileName(QStringLiteral("stamp"), QStringLiteral("txt"));
        EXPECT_FALSE(Name.contains(QLatin1Char('/'))) << Name.toStdString();
        EXPECT_FALSE(Name.contains(QLatin1Char('\\'))) << Name.toStdString();
        EXPECT_FALSE(Name.contains(QStringLiteral(".."))) << Name.toStdString();
        const QString Path = save(THuntingSessionWidgetController::EExportFormat::Text);
        QCoreApplication::removeTranslator(&Translator);
        ASSERT_FALSE(Path.isEmpty()) << Pattern.toStdString();
        EXPECT_EQ(QFileInfo(Path).absolutePath(), LogFolder) << Path.toStdString();
        EXPECT_TRUE(QFile::exists(Path)) << Path.toStdString();
    }
    EXPECT_TRUE(QDir(m_Installation.basePath()).entryList({QStringLiteral("escaped_*")}).isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/escaped_stamp.txt")));
}

TEST_F(HuntingSessionWidgetTest, TheMenuResetsTheSessionThroughTheGenericHandlerTogglesBaseXpAndCopies)
{
    hunt();
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_EQ(m_Menu.entries(),
              (std::vector<std::string>{"Reset Session|", "-", "Show Raw XP|", "-", "Copy to Clipboard|",
                                        "Save as Text File|", "Save as JSON File|"}));
    auto* pShowBase = menuEntry(QStringLiteral("Show Raw XP"));
    ASSERT_NE(pShowBase, nullptr);
    EXPECT_TRUE(pShowBase->isCheckable());
    EXPECT_FALSE(pShowBase->isChecked());

    // Toggling twice writes the option each time and ends where it began.
    QSignalSpy Written(part<norva::cyclopedia::THuntingSessionStorage>().get(),
                       &norva::config::ICharacterConfigurationBase::configurationChangedFromUserInput);
    QSignalSpy Shown(m_pWidget.get(), &THuntingSessionWidgetController::characterConfigurationChanged);
    emit pShowBase->triggered();
    EXPECT_TRUE(m_pWidget->getShowBaseXp());
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_TRUE(menuEntry(QStringLiteral("Show Raw XP"))->isChecked());
    emit menuEntry(QStringLiteral("Show Raw XP"))->triggered();
    EXPECT_FALSE(m_pWidget->getShowBaseXp());
    EXPECT_EQ(Written.count(), 2);
    EXPECT_EQ(Shown.count(), 2);

    m_pWidget->requestConfigurationContextMenu();
    emit menuEntry(QStringLiteral("Copy to Clipboard"))->triggered();
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pCopy = std::dynamic_pointer_cast<norva::input::TGameActionCopyTrustedTextToClipboard>(m_Published[0]);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText(), m_pWidget->buildSessionText());

    m_pWidget->requestConfigurationContextMenu();
    emit menuEntry(QStringLiteral("Reset Session"))->triggered();
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(m_Published[1]->getType(), norva::input::GameActionType::ResetHuntingSession);

    // The session's generic handler starts every analyser over.
    QSignalSpy Kills(m_pWidget.get(), &THuntingSessionWidgetController::killedMonstersChanged);
    QSignalSpy Length(m_pWidget.get(), &THuntingSessionWidgetController::sessionLengthChanged);
    part<norva::input::TGenericGameActionHandler>()->handleGameAction(m_Published[1]);
    EXPECT_EQ(Kills.count(), 1);
    EXPECT_EQ(Length.count(), 1);
    EXPECT_EQ(m_pWidget->getSessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_TRUE(m_pWidget->getKilledMonsters().isEmpty());
    EXPECT_TRUE(m_pWidget->getLootedItems().isEmpty());
    EXPECT_EQ(m_pWidget->getGainWasteSum(), 0);
    EXPECT_EQ(part<norva::cyclopedia::TProgressStorage>()->getActualExperienceTracker()->getAccumulatedExperience(), 0);
    EXPECT_FALSE(part<norva::cyclopedia::TImpactStorage>()->hasData());
    EXPECT_EQ(part<norva::cyclopedia::THuntingSessionStorage>()->getSessionStart(), HuntNow);
}

TEST_F(HuntingSessionWidgetTest, TheQmlRowsShowTheFiguresAndTheBaseRowsFollowTheOption)
{
    ASSERT_NE(m_pWidget->getWidgetItem(), nullptr);
    // Lens help explains the widget in its own words.
    QQuickItem* pLenshelp = norva::test::findItem(m_pWidget->getWidgetItem(), QStringLiteral("huntingSessionLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId("huntinganalyser_lenshelp_caption"));
    EXPECT_EQ(pLenshelp->property("content").toString(), qtTrId("huntinganalyser_lenshelp"));
    auto* pNoKills = m_pWidget->getWidgetItem()->findChild<QQuickItem*>(QStringLiteral("noKillsLine"));
    ASSERT_NE(pNoKills, nullptr);
    EXPECT_TRUE(pNoKills->isVisible());

    hunt();
    QCoreApplication::processEvents();
    EXPECT_EQ(valueOfRow("sessionLengthRow"), QStringLiteral("01:02h"));
    EXPECT_EQ(valueOfRow("gainRow"), m_pWidget->getGainString());
    EXPECT_TRUE(valueOfRow("balanceRow").startsWith(QStringLiteral("-765,433")));
    EXPECT_FALSE(pNoKills->isVisible());
    QStringList Kills;
    for (QQuickItem* pLine : norva::test::findItems(m_pWidget->getWidgetItem(), QStringLiteral("killedMonsterLine")))
    {
        Kills << pLine->property("text").toString();
    }
    Kills.sort();
    EXPECT_EQ(Kills, (QStringList{QStringLiteral("1x Rat"), QStringLiteral("2x Slime")}));

    auto* pBaseRow = m_pWidget->getWidgetItem()->findChild<QQuickItem*>(QStringLiteral("baseXpGainRow"));
    ASSERT_NE(pBaseRow, nullptr);
    EXPECT_FALSE(pBaseRow->property("visible").toBool());
    setShowBaseXp(true);
    EXPECT_TRUE(pBaseRow->property("visible").toBool());
    EXPECT_TRUE(valueOfRow("baseXpGainRow").startsWith(QStringLiteral("1,000,000")));

    // In a column's width, also less the column's scroll bar, the caption shows whole between its
    // picture and its buttons.
    QQuickItem* pItem = m_pWidget->getWidgetItem();
    QQuickItem* pCaption = nullptr;
    for (QQuickItem* pText : pItem->findChildren<QQuickItem*>())
    {
        if (pCaption == nullptr && pText->inherits("QQuickText") && pText->objectName().isEmpty() &&
            pText->property("text").toString() == qtTrId("huntinganalyser_caption"))
        {
            pCaption = pText;
        }
    }
    ASSERT_NE(pCaption, nullptr);
    for (const int Width : {176, 170})
    {
        pItem->setWidth(Width);
        QCoreApplication::processEvents();
        EXPECT_FALSE(norva::test::isTextCut(pCaption)) << Width << ": " << pCaption->width() << " px";
    }
}

} // namespace
