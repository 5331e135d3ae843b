#include "charconfigtestsupport.h"

#include "support/englishtexts.h"

#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/huntingsessionstorage.h"

#include "creatures/creaturestorage.h"
#include "cyclopedia/progressstorage.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionsettactics.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace norva::test
{
namespace
{

QStringList sorted(std::vector<QString> Names)
{
    std::sort(Names.begin(), Names.end());
    return QStringList(Names.begin(), Names.end());
}

class CharacterConfigurationManagerTest : public ::testing::Test
{
protected:
    TCharacterDataInstallation m_Installation;
    TCharacterBlocks m_Blocks;
    std::unique_ptr<norva::config::TCharacterConfigurationManager> m_pManager =
        m_Blocks.makeManager(m_Installation.helper());
};

// As a live session wires them: the creature storage announces the player's creature to the
// manager.
class CharacterConfigurationLifecycleTest : public CharacterConfigurationManagerTest
{
protected:
    CharacterConfigurationLifecycleTest()
    {
        QObject::connect(&m_Creatures, &norva::creatures::TCreatureStorage::playerAdded, m_pManager.get(),
                         &norva::config::TCharacterConfigurationManager::onPlayerCreatureLoaded);
    }

    // A new creature object each time, as when the character enters the game again.
    void playerAppears(std::uint32_t Id) { m_Creatures.announcePlayer(m_Creatures.createCreature(Id)); }

    norva::creatures::TCreatureStorage m_Creatures;
};

TEST_F(CharacterConfigurationLifecycleTest, LoadsOnceForTheSameCharacterAndLeavesOnlyAnEmptyFolderWhenUntouched)
{
    TSignalCounter Loaded(m_pManager.get(),
                          &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    EXPECT_FALSE(m_pManager->isCharacterConfigurationLoaded());

    playerAppears(7);
    playerAppears(7);

    EXPECT_EQ(Loaded.count(), 1);
    EXPECT_TRUE(m_pManager->isCharacterConfigurationLoaded());
    EXPECT_EQ(m_pManager->getCharacterId(), 7U);
    m_pManager->saveCharacterConfiguration();
    EXPECT_TRUE(m_Installation.exists(QStringLiteral("characterdata/7")));
    EXPECT_TRUE(m_Installation.fileNames(QStringLiteral("characterdata/7")).isEmpty());
}

TEST_F(CharacterConfigurationManagerTest, LoadingCharacterZeroReadsNothingButCompletes)
{
    TSignalCounter Loaded(m_pManager.get(),
                          &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    m_pManager->loadCharacterConfiguration(0);
    EXPECT_EQ(Loaded.count(), 1);
    EXPECT_TRUE(m_pManager->isCharacterConfigurationLoaded());
    EXPECT_FALSE(m_Installation.exists(QStringLiteral("characterdata/0")));

    // Changes without a character are never written.
    m_Blocks.actionBars->setFirstVisibleButton(1, 3);
    m_pManager->saveCharacterConfiguration();
    EXPECT_FALSE(m_Installation.exists(QStringLiteral("characterdata/0")));
}

TEST_F(CharacterConfigurationManagerTest, ADirtySaveWritesEveryBlockAsItsJson)
{
    m_pManager->onPlayerCharacterLoaded(42);
    TSignalCounter Changed(m_pManager.get(),
                           &norva::config::TCharacterConfigurationManager::configurationChangedFromUserInput);

    m_Blocks.actionBars->setFirstVisibleButton(4, 12);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(m_pManager->isConfigurationDirty());

    m_pManager->saveCharacterConfiguration();
    EXPECT_FALSE(m_pManager->isConfigurationDirty());
    EXPECT_EQ(m_Installation.fileNames(QStringLiteral("characterdata/42")), sorted(m_Blocks.fileNames()));
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/42/actionbars.json"))),
              m_Blocks.actionBars->toJson());
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/42/sidebars.json"))),
              m_Blocks.sidebar->toJson());
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/42/statusBarData.json"))),
              m_Blocks.statusBar->toJson());

    // Clean again: a second save rewrites nothing.
    m_Installation.writeFile(QStringLiteral("characterdata/42/actionbars.json"), "{}");
    m_pManager->saveCharacterConfiguration();
    EXPECT_EQ(m_Installation.readFile(QStringLiteral("characterdata/42/actionbars.json")), QByteArray("{}"));
}

TEST_F(CharacterConfigurationLifecycleTest, SwitchingCharacterSavesTheDirtyOneThenLoadsTheNext)
{
    m_Installation.writeFile(QStringLiteral("characterdata/8/statusBarData.json"), R"({"position": "right"})");
    playerAppears(7);
    m_Blocks.statusBar->showFishing = true;
    emit m_Blocks.statusBar->configurationChangedFromUserInput();

    playerAppears(8);

    const QJsonObject Saved =
        parseObject(m_Installation.readFile(QStringLiteral("characterdata/7/statusBarData.json")));
    EXPECT_TRUE(Saved.value(QStringLiteral("showFishing")).toBool());
    EXPECT_EQ(Saved.value(QStringLiteral("position")).toString(), QStringLiteral("off"));
    EXPECT_EQ(m_pManager->getCharacterId(), 8U);
    EXPECT_EQ(m_Blocks.statusBar->position, norva::game::TStatusbarStorage::PositionRight);
}

TEST_F(CharacterConfigurationLifecycleTest, SwitchingFromACleanCharacterWritesNothingForIt)
{
    playerAppears(7);
    playerAppears(8);
    EXPECT_TRUE(m_Installation.fileNames(QStringLiteral("characterdata/7")).isEmpty());
}

TEST_F(CharacterConfigurationLifecycleTest, ACreatureThatIsAlreadyGoneOnlySaves)
{
    playerAppears(7);
    m_Blocks.actionBars->setFirstVisibleButton(4, 12);
    TSignalCounter Loaded(m_pManager.get(),
                          &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter);

    m_pManager->onPlayerCreatureLoaded(std::weak_ptr<norva::creatures::TCreature>());

    EXPECT_EQ(Loaded.count(), 0);
    EXPECT_EQ(m_pManager->getCharacterId(), 7U);
    EXPECT_FALSE(m_pManager->isConfigurationDirty());
    EXPECT_TRUE(m_Installation.exists(QStringLiteral("characterdata/7/actionbars.json")));
}

// A block a session part owns: one number.
class TAddedBlock : public norva::config::ICharacterConfigurationBase
{
public:
    explicit TAddedBlock(QString Key)
        : m_Key(std::move(Key))
    {
    }
    QString getJsonKey() const override { return m_Key; }
    QJsonObject toJson() const override { return QJsonObject{{"value", Value}}; }
    void fromJson(const QJsonObject& Object) override { Value = Object.value("value").toInt(); }
    void setValue(int NewValue)
    {
        Value = NewValue;
        emit configurationChangedFromUserInput();
    }

    int Value = 0;

private:
    QString m_Key;
};

TEST_F(CharacterConfigurationManagerTest, AddedBlocksAreReadAndWrittenWithTheCharacter)
{
    m_Installation.writeFile(QStringLiteral("characterdata/42/early.json"), "{\"value\": 5}");
    m_Installation.writeFile(QStringLiteral("characterdata/42/late.json"), "{\"value\": 6}");
    const auto pEarly = std::make_shared<TAddedBlock>(QStringLiteral("early"));
    m_pManager->addBlock(pEarly);
    m_pManager->onPlayerCharacterLoaded(42);
    EXPECT_EQ(pEarly->Value, 5) << "read when the character loads";

    // A block added once the character is bound is read at once.
    const auto pLate = std::make_shared<TAddedBlock>(QStringLiteral("late"));
    m_pManager->addBlock(pLate);
    EXPECT_EQ(pLate->Value, 6);

    pLate->setValue(9);
    EXPECT_TRUE(m_pManager->isConfigurationDirty());
    m_pManager->saveCharacterConfiguration();
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/42/late.json"))),
              (QJsonObject{{"value", 9}}));
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/42/early.json"))),
              (QJsonObject{{"value", 5}}));
    EXPECT_THROW(m_pManager->addBlock(nullptr), std::invalid_argument);
}

TEST_F(CharacterConfigurationManagerTest, ACorruptOrForeignBlockFileLeavesOnlyThatBlockAtItsState)
{
    m_Installation.writeFile(QStringLiteral("characterdata/5/sidebars.json"), "{ this is not json");
    m_Installation.writeFile(QStringLiteral("characterdata/5/actionbars.json"),
                             R"([{"firstVisibleButtons": {"1": 9}}])");
    m_Installation.writeFile(QStringLiteral("characterdata/5/statusBarData.json"), R"({"position": "top"})");
    m_Installation.writeFile(QStringLiteral("characterdata/5/outfitdialog.json"),
                             R"({"customiseCharacterPresets": [{"name": "red"}]})");
    m_Installation.writeFile(QStringLiteral("characterdata/5/cyclopediaMapConfiguration.json"), "");
    const QJsonObject DefaultSidebar = m_Blocks.sidebar->toJson();

    m_pManager->loadCharacterConfiguration(5);

    EXPECT_EQ(m_Blocks.sidebar->toJson(), DefaultSidebar);
    EXPECT_EQ(m_Blocks.actionBars->getFirstVisibleButton(1), 0);
    EXPECT_EQ(m_Blocks.statusBar->position, norva::game::TStatusbarStorage::PositionTop);
    ASSERT_EQ(m_Blocks.outfitDialog->getCustomizeCharacterPresets().size(), 1);
    EXPECT_EQ(m_Blocks.outfitDialog->getCustomizeCharacterPresets().front().value(QStringLiteral("name")),
              QStringLiteral("red"));
    EXPECT_TRUE(m_pManager->isCharacterConfigurationLoaded());
}

// The console texts the manager published, in order.
QStringList publishedConsoleTexts(const std::vector<std::shared_ptr<norva::input::IGameAction>>& Published)
{
    QStringList Texts;
    for (const auto& pAction : Published)
    {
        if (const auto pMessage = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(pAction))
        {
            Texts << pMessage->getText();
        }
    }
    return Texts;
}

TEST_F(CharacterConfigurationManagerTest, AFileThatFailsToLoadIsKeptAsideReportedAndNotOverwritten)
{
    TEnglishTexts Texts;
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(m_pManager.get(), &norva::config::TCharacterConfigurationManager::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(std::move(pAction)); });
    // A file cut off in the middle and a file of valid JSON that is not an object.
    const QByteArray CorruptSidebar = R"({"sidebarPanelsOptions": {"combatMode": 1, "chase)";
    const QByteArray ForeignActionBars = R"([{"firstVisibleButtons": {"1": 9}}])";
    m_Installation.writeFile(QStringLiteral("characterdata/5/sidebars.json"), CorruptSidebar);
    m_Installation.writeFile(QStringLiteral("characterdata/5/actionbars.json"), ForeignActionBars);

    m_pManager->onPlayerCharacterLoaded(5);

    EXPECT_EQ(m_Installation.readFile(QStringLiteral("characterdata/5/sidebars.json.bad")), CorruptSidebar);
    EXPECT_EQ(m_Installation.readFile(QStringLiteral("characterdata/5/actionbars.json.bad")), ForeignActionBars);
    const QString Told = QStringLiteral("Your settings in '%1' could not be loaded, so the defaults are used for them. "
                                        "The file stays as it is and changes to these settings are not saved while "
                                        "you play this character; a copy was kept as '%1.bad'.");
    EXPECT_EQ(
        publishedConsoleTexts(Published),
        QStringList(
            {Told.arg(QDir::toNativeSeparators(m_Installation.path(QStringLiteral("characterdata/5/sidebars.json")))),
             Told.arg(
                 QDir::toNativeSeparators(m_Installation.path(QStringLiteral("characterdata/5/actionbars.json"))))}));

    // A save after changes to these and another block writes the other block only: the defaults
    // never replace the player's files.
    m_Blocks.actionBars->setFirstVisibleButton(2, 5);
    m_Blocks.sidebar->setPanelsOrder({2, 1});
    m_Blocks.statusBar->showFishing = true;
    emit m_Blocks.statusBar->configurationChangedFromUserInput();
    m_pManager->saveCharacterConfiguration();
    EXPECT_FALSE(m_pManager->isConfigurationDirty());
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/5/statusBarData.json"))),
              m_Blocks.statusBar->toJson());
    EXPECT_EQ(m_Installation.readFile(QStringLiteral("characterdata/5/sidebars.json")), CorruptSidebar);
    EXPECT_EQ(m_Installation.readFile(QStringLiteral("characterdata/5/actionbars.json")), ForeignActionBars);

    // Repaired, the file is read at the next login and written again.
    m_Installation.writeFile(QStringLiteral("characterdata/5/actionbars.json"), "{}");
    m_pManager->loadCharacterConfiguration(5);
    m_Blocks.actionBars->setFirstVisibleButton(3, 4);
    m_pManager->saveCharacterConfiguration();
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/5/actionbars.json"))),
              m_Blocks.actionBars->toJson());
}

TEST_F(CharacterConfigurationManagerTest, AFileThatFailsToLoadAndCannotBeCopiedIsReportedAndNotOverwritten)
{
    TEnglishTexts Texts;
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(m_pManager.get(), &norva::config::TCharacterConfigurationManager::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(std::move(pAction)); });
    m_Installation.writeFile(QStringLiteral("characterdata/5/actionbars.json"), "{ not json");
    // A folder where the copy belongs.
    ASSERT_TRUE(QDir().mkpath(m_Installation.path(QStringLiteral("characterdata/5/actionbars.json.bad"))));

    m_pManager->onPlayerCharacterLoaded(5);
    m_Blocks.actionBars->setFirstVisibleButton(2, 5);
    m_pManager->saveCharacterConfiguration();

    EXPECT_EQ(m_Installation.readFile(QStringLiteral("characterdata/5/actionbars.json")), QByteArray("{ not json"));
    EXPECT_EQ(publishedConsoleTexts(Published),
              QStringList(QStringLiteral("Your settings in '%1' could not be loaded, so the defaults are used for "
                                         "them. The file stays as it is and changes to these settings are not saved "
                                         "while you play this character.")
                              .arg(QDir::toNativeSeparators(
                                  m_Installation.path(QStringLiteral("characterdata/5/actionbars.json"))))));
}

TEST_F(CharacterConfigurationManagerTest, AFailedSaveKeepsTheUnsavedChangesForTheNextSave)
{
    m_pManager->onPlayerCharacterLoaded(3);
    m_Blocks.actionBars->setFirstVisibleButton(2, 5);
    // A folder where the sidebar file belongs makes that one write fail.
    ASSERT_TRUE(QDir().mkpath(m_Installation.path(QStringLiteral("characterdata/3/sidebars.json"))));

    m_pManager->saveCharacterConfiguration();

    EXPECT_TRUE(m_pManager->isConfigurationDirty());
    EXPECT_TRUE(m_Installation.exists(QStringLiteral("characterdata/3/actionbars.json")));

    ASSERT_TRUE(QDir(m_Installation.path(QStringLiteral("characterdata/3/sidebars.json"))).removeRecursively());
    m_pManager->saveCharacterConfiguration();
    EXPECT_FALSE(m_pManager->isConfigurationDirty());
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/3/sidebars.json"))),
              m_Blocks.sidebar->toJson());
}

// A save that cannot write a file (here a folder stands where the sidebar file belongs): the
// player is told which folder could not be written and why, the other files are written, and the
// changes stay unsaved for the next save, which then tells nothing.
TEST_F(CharacterConfigurationManagerTest, AFailedSaveIsToldAndTheNextSaveWritesTheChanges)
{
    TEnglishTexts Texts;
    QStringList Told;
    m_pManager->setSaveFailureReporter([&Told](const QString& Text) { Told << Text; });
    m_pManager->onPlayerCharacterLoaded(3);
    m_Blocks.actionBars->setFirstVisibleButton(2, 7);
    ASSERT_TRUE(QDir().mkpath(m_Installation.path(QStringLiteral("characterdata/3/sidebars.json"))));

    m_pManager->saveCharacterConfiguration();

    ASSERT_EQ(Told.size(), 1);
    const QString Expected = QStringLiteral("Your character's settings could not be saved in '%1' (")
                                 .arg(QDir::toNativeSeparators(m_Installation.path(QStringLiteral("characterdata/3"))));
    EXPECT_TRUE(Told.front().startsWith(Expected)) << Told.front().toStdString();
    EXPECT_TRUE(Told.front().contains(QStringLiteral("sidebars.json"))) << Told.front().toStdString();
    EXPECT_TRUE(Told.front().endsWith(QStringLiteral("this session's changes to them are lost.")))
        << Told.front().toStdString();
    EXPECT_TRUE(m_pManager->isConfigurationDirty());
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/3/actionbars.json"))),
              m_Blocks.actionBars->toJson());

    ASSERT_TRUE(QDir(m_Installation.path(QStringLiteral("characterdata/3/sidebars.json"))).removeRecursively());
    m_pManager->saveCharacterConfiguration();
    EXPECT_FALSE(m_pManager->isConfigurationDirty());
    EXPECT_EQ(Told.size(), 1);
}

// An empty file (a write that never finished) leaves its block at its defaults like a missing one,
// but the player is told in the console, once per file; a missing file tells nothing.
TEST_F(CharacterConfigurationManagerTest, AnEmptyBlockFileIsToldInTheConsole)
{
    TEnglishTexts Texts;
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(m_pManager.get(), &norva::config::TCharacterConfigurationManager::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(std::move(pAction)); });
    m_Installation.writeFile(QStringLiteral("characterdata/5/statusBarData.json"), "");
    const QJsonObject DefaultStatusBar = m_Blocks.statusBar->toJson();

    m_pManager->onPlayerCharacterLoaded(5);

    EXPECT_EQ(m_Blocks.statusBar->toJson(), DefaultStatusBar);
    EXPECT_EQ(publishedConsoleTexts(Published),
              QStringList(QStringLiteral("Your settings file '%1' was empty, so the defaults are used for these "
                                         "settings.")
                              .arg(QDir::toNativeSeparators(
                                  m_Installation.path(QStringLiteral("characterdata/5/statusBarData.json"))))));
}

TEST_F(CharacterConfigurationManagerTest, AnUnwritableCharacterFolderKeepsTheChangesUnsaved)
{
    m_pManager->onPlayerCharacterLoaded(3);
    m_Blocks.actionBars->setFirstVisibleButton(2, 5);
    ASSERT_TRUE(QDir(m_Installation.path(QStringLiteral("characterdata"))).removeRecursively());
    // A file where the character data folder belongs: neither the folder nor a block can be written.
    m_Installation.writeFile(QStringLiteral("characterdata"), "in the way");

    m_pManager->saveCharacterConfiguration();

    EXPECT_TRUE(m_pManager->isConfigurationDirty());
}

TEST_F(CharacterConfigurationManagerTest, ACharacterFolderThatCannotBeMadeIsReportedInTheConsole)
{
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(m_pManager.get(), &norva::config::TCharacterConfigurationManager::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(std::move(pAction)); });
    const auto expectConsoleText = [&Published](const QString& Text)
    {
        ASSERT_EQ(Published.size(), 1U);
        EXPECT_EQ(Published.front()->getType(), 155);
        const auto Message = std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(Published.front());
        ASSERT_TRUE(Message);
        EXPECT_EQ(Message->getText(), Text);
        EXPECT_EQ(Message->getColor(), QColor(248, 96, 96));
        Published.clear();
    };
    const QString FolderError =
        QStringLiteral("Failed to create folder: '%1'.")
            .arg(QDir::toNativeSeparators(m_Installation.path(QStringLiteral("characterdata/6"))));
    // A file where the character's folder must be.
    m_Installation.writeFile(QStringLiteral("characterdata/6"), "in the way");

    TSignalCounter Loaded(m_pManager.get(),
                          &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    m_pManager->loadCharacterConfiguration(6);
    expectConsoleText(QStringLiteral("Error while reading character configuration. ") + FolderError);
    EXPECT_EQ(Loaded.count(), 1);
    EXPECT_TRUE(m_pManager->isCharacterConfigurationLoaded());

    m_Blocks.actionBars->setFirstVisibleButton(2, 5);
    m_pManager->saveCharacterConfiguration();
    expectConsoleText(QStringLiteral("Error while writing character configuration. ") + FolderError);
    EXPECT_EQ(m_Installation.readFile(QStringLiteral("characterdata/6")), QByteArray("in the way"));

    // Once the folder can be made, saving and loading show no text (loading the written sidebar
    // file publishes its tactics).
    ASSERT_TRUE(QFile::remove(m_Installation.path(QStringLiteral("characterdata/6"))));
    m_pManager->saveCharacterConfiguration();
    m_pManager->loadCharacterConfiguration(6);
    EXPECT_TRUE(std::none_of(Published.begin(), Published.end(),
                             [](const std::shared_ptr<norva::input::IGameAction>& pAction)
                             { return pAction->getType() == 155; }));
    EXPECT_TRUE(m_Installation.exists(QStringLiteral("characterdata/6/actionbars.json")));
}

TEST_F(CharacterConfigurationManagerTest, OutfitPresetEditsAreSavedAndReadBack)
{
    m_pManager->onPlayerCharacterLoaded(11);
    TSignalCounter PresetsChanged(m_Blocks.outfitDialog.get(),
                                  &norva::game::TOutfitDialogStorage::customizeCharacterPresetsChanged);

    m_Blocks.outfitDialog->saveCustomizeCharacterPreset(-1,
                                                        QJsonObject{{QStringLiteral("name"), QStringLiteral("blue")}});

    EXPECT_EQ(PresetsChanged.count(), 1);
    EXPECT_TRUE(m_pManager->isConfigurationDirty());
    m_pManager.reset();

    TCharacterBlocks Reloaded;
    auto pReloadedManager = Reloaded.makeManager(m_Installation.helper());
    pReloadedManager->onPlayerCharacterLoaded(11);
    ASSERT_EQ(Reloaded.outfitDialog->getCustomizeCharacterPresets().size(), 1);
    EXPECT_EQ(Reloaded.outfitDialog->getCustomizeCharacterPresets().front().value(QStringLiteral("name")),
              QStringLiteral("blue"));
}

TEST_F(CharacterConfigurationManagerTest, AnAddedBlockIsReadWhenBoundAndSavedWithTheOthers)
{
    m_Installation.writeFile(QStringLiteral("characterdata/12/xpanalyser.json"),
                             R"({"experienceGaugeTargetValue": 640, "showBaseXp": true})");
    m_pManager->onPlayerCharacterLoaded(12);
    // Added after the character was bound: its file is read at once.
    auto pProgress = std::make_shared<norva::cyclopedia::TProgressStorage>();
    m_pManager->addBlock(pProgress);
    EXPECT_EQ(pProgress->getExperienceGaugeTargetValue(), 640.0);
    EXPECT_TRUE(pProgress->getShowBaseXp());
    EXPECT_FALSE(m_pManager->isConfigurationDirty());

    // A second block under the same key would write over the first one's file.
    EXPECT_THROW(m_pManager->addBlock(std::make_shared<norva::cyclopedia::TProgressStorage>()), std::invalid_argument);
    EXPECT_THROW(m_pManager->addBlock(nullptr), std::invalid_argument);

    pProgress->setShowBaseXp(false);
    EXPECT_TRUE(m_pManager->isConfigurationDirty());
    m_pManager->saveCharacterConfiguration();
    const QJsonObject Saved = parseObject(m_Installation.readFile(QStringLiteral("characterdata/12/xpanalyser.json")));
    EXPECT_EQ(Saved.value(QStringLiteral("showBaseXp")), QJsonValue(false));
    EXPECT_EQ(Saved.value(QStringLiteral("experienceGaugeTargetValue")), QJsonValue(640.0));
}

TEST_F(CharacterConfigurationManagerTest, TheDestructorSavesUnsavedChanges)
{
    m_pManager->onPlayerCharacterLoaded(9);
    m_Blocks.quickLoot->addObject(3031);
    m_pManager.reset();
    const QJsonObject Saved =
        parseObject(m_Installation.readFile(QStringLiteral("characterdata/9/lootBlackWhitelist.json")));
    EXPECT_EQ(Saved.value(QStringLiteral("blacklistTypes")).toArray(), QJsonArray{3031});
}

TEST_F(CharacterConfigurationManagerTest, ForwardsTheGameActionsOfTheSidebarOptions)
{
    TSignalCounter Published(m_pManager.get(), &norva::config::TCharacterConfigurationManager::publishGameAction);
    emit m_Blocks.sidebar->publishGameAction(nullptr);
    EXPECT_EQ(Published.count(), 1);
}

TEST_F(CharacterConfigurationManagerTest, LoadingASidebarFileForwardsItsTacticsOnce)
{
    m_Installation.writeFile(QStringLiteral("characterdata/12/sidebars.json"),
                             R"({"sidebarPanelsOptions": {"combatMode": 1, "chaseModeEnabled": false}})");
    std::vector<std::shared_ptr<norva::input::IGameAction>> Published;
    QObject::connect(m_pManager.get(), &norva::config::TCharacterConfigurationManager::publishGameAction,
                     [&Published](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Published.push_back(std::move(pAction)); });

    m_pManager->onPlayerCharacterLoaded(12);
    ASSERT_EQ(Published.size(), 1U);
    const auto Tactics = std::dynamic_pointer_cast<norva::input::TGameActionSetTactics>(Published.front());
    ASSERT_TRUE(Tactics);
    EXPECT_EQ(Tactics->getType(), 227);
    EXPECT_EQ(Tactics->getCombatMode(), 1);
    EXPECT_EQ(Tactics->getChaseMode(), 0);
    EXPECT_EQ(Tactics->getSecureMode(), 1);
    EXPECT_EQ(Tactics->getPvpMode(), 0);

    // A character without a sidebar file keeps the block as it is and publishes nothing.
    m_pManager->onPlayerCharacterLoaded(13);
    EXPECT_EQ(Published.size(), 1U);
}

TEST(CharacterConfigurationMetaObjectTest, SignalsAndCastsByName)
{
    const QMetaObject& Manager = norva::config::TCharacterConfigurationManager::staticMetaObject;
    const int Offset = Manager.methodOffset();
    EXPECT_EQ(Manager.indexOfSignal("configurationLoadedForCharacter()") - Offset, 0);
    EXPECT_EQ(Manager.indexOfSignal("configurationChangedFromUserInput()") - Offset, 1);
    EXPECT_EQ(QMetaObject::normalizedSignature("publishGameAction(std::shared_ptr<norva::input::IGameAction>)"),
              Manager.method(Offset + 2).methodSignature());
    // The two slots follow the three signals, and nothing else is declared: string-based and
    // pointer-based connections find the same members by index.
    EXPECT_EQ(Manager.methodCount() - Offset, 5);
    EXPECT_EQ(QMetaObject::normalizedSignature("onPlayerCreatureLoaded(std::weak_ptr<norva::creatures::TCreature>)"),
              Manager.method(Offset + 3).methodSignature());
    EXPECT_EQ(Manager.method(Offset + 3).access(), QMetaMethod::Public);
    EXPECT_EQ(Manager.method(Offset + 4).methodSignature(), QByteArray("onConfigurationChanged()"));
    EXPECT_EQ(Manager.method(Offset + 4).access(), QMetaMethod::Private);
    EXPECT_STREQ(Manager.className(), "norva::config::TCharacterConfigurationManager");

    const QMetaObject& Block = norva::config::ICharacterConfigurationBase::staticMetaObject;
    EXPECT_EQ(Block.methodCount() - Block.methodOffset(), 1);
    EXPECT_EQ(Block.indexOfSignal("configurationChangedFromUserInput()") - Block.methodOffset(), 0);

    norva::config::TActionBarOptions ActionBars;
    EXPECT_EQ(ActionBars.qt_metacast("norva::config::ICharacterConfigurationBase"), &ActionBars);
    EXPECT_EQ(ActionBars.qt_metacast("norva::config::TActionBarOptions"), &ActionBars);
    EXPECT_EQ(ActionBars.qt_metacast("norva::config::TSidebarOptions"), nullptr);
}

} // namespace
} // namespace norva::test

namespace norva::test
{
namespace
{

TEST_F(CharacterConfigurationManagerTest, AddedBlocksLoadWithTheCharacterAndSaveWithTheOthers)
{
    m_Installation.writeFile(QStringLiteral("characterdata/42/damageinputanalyser.json"),
                             R"({"showSessionValues": true, "showDamageGraph": false})");
    m_Installation.writeFile(QStringLiteral("characterdata/42/huntingsessionanalyser.json"), R"({"showBaseXp": true})");
    auto pDamageInput = std::make_shared<norva::cyclopedia::TDamageInputStorage>();
    auto pHuntingSession = std::make_shared<norva::cyclopedia::THuntingSessionStorage>(nullptr);
    EXPECT_THROW(m_pManager->addBlock(nullptr), std::invalid_argument);

    // One block before the character is bound, one after: both read their file.
    m_pManager->addBlock(pDamageInput);
    m_pManager->onPlayerCharacterLoaded(42);
    EXPECT_TRUE(pDamageInput->getShowSessionValues());
    EXPECT_FALSE(pDamageInput->getShowDamageGraph());
    m_pManager->addBlock(pHuntingSession);
    EXPECT_TRUE(pHuntingSession->getShowBaseXp());
    EXPECT_EQ(m_pManager->findCharacterConfigurationBlock<norva::cyclopedia::THuntingSessionStorage>(),
              pHuntingSession);
    EXPECT_EQ(m_pManager->findCharacterConfigurationBlock<norva::cyclopedia::TDamageInputStorage>(), pDamageInput);
    EXPECT_EQ(m_pManager->findCharacterConfigurationBlock<norva::config::TSidebarOptions>(), nullptr);

    // A change of an added block makes the configuration dirty and is written.
    EXPECT_FALSE(m_pManager->isConfigurationDirty());
    pHuntingSession->setShowBaseXp(false);
    EXPECT_TRUE(m_pManager->isConfigurationDirty());
    m_pManager->saveCharacterConfiguration();
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/42/huntingsessionanalyser.json"))),
              pHuntingSession->toJson());
    EXPECT_EQ(parseObject(m_Installation.readFile(QStringLiteral("characterdata/42/damageinputanalyser.json"))),
              pDamageInput->toJson());
}

} // namespace
} // namespace norva::test
