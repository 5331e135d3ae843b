// The options menu in a real game client with its game window: opening by the routed action,
// the categories and the advanced flag, the frame rate, the archives of the options and of the
// minimap, and the older client's files chosen through the file dialogs the test stands in for.
#include "optionsmenutestsupport.h"

#include "support/clientprocess.h"
#include "support/englishtexts.h"

#include "config/configbackupreader.h"
#include "config/optionpages/consoleqmloptionspage.h"
#include "config/optionpages/controlsqmloptionspage.h"
#include "config/optionpages/graphicsqmloptionspage.h"
#include "config/optionpages/tournamentqmloptionspage.h"
#include "config/ziparchive.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/player/playerdata.h"
#include "gamewindow/aboutdialogcontroller.h"
#include "gamewindow/optionsmenu/hotkeyspage/hotkeysqmloptionspage.h"
#include "gamewindow/optionsmenu/ioptionsmenufiledialogs.h"
#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/edittextuidata.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "shared/norvafilesystemhelper.h"
#include "support/qmlwarnings.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QUrl>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace optionsmenutest
{
namespace
{

using norva::config::EClientOption;
using norva::contracts::TMessageDialogController;
using norva::gamewindow::TOptionsMenuDialogController;
using norva::test::findNamed;
using Category = TOptionsMenuDialogController::EDialogCategories;

// Answers the file dialogs with the test's choices and records what was asked.
class TChosenFiles : public norva::gamewindow::IOptionsMenuFileDialogs
{
public:
    QString getOpenFileName(const QString& Caption, const QString&) override
    {
        captions.append(Caption);
        return openFile;
    }
    QString getSaveFileName(const QString& Caption, const QString&) override
    {
        captions.append(Caption);
        return saveFile;
    }
    QString getExistingDirectory(const QString& Caption) override
    {
        captions.append(Caption);
        return directory;
    }
    void openDirectoryInFileBrowser(const QDir& Directory) override { browsed.append(Directory.path()); }

    QString openFile;
    QString saveFile;
    QString directory;
    QStringList captions;
    QStringList browsed;
};

// The texts of the shown text items that do not fit, each with its item's name.
QStringList truncatedTexts(QQuickItem* pRoot)
{
    QStringList Texts;
    if (pRoot == nullptr || !pRoot->isVisible())
    {
        return Texts;
    }
    if (pRoot->property("truncated").toBool())
    {
        Texts.append(pRoot->property("text").toString());
    }
    for (QQuickItem* pChild : pRoot->childItems())
    {
        Texts.append(truncatedTexts(pChild));
    }
    return Texts;
}

// Waits until the window has drawn a frame, so that its layouts have placed and sized the items.
bool drawnFrame(QQuickItem* pItem)
{
    QQuickWindow* pWindow = pItem->window();
    QSignalSpy Swapped(pWindow, &QQuickWindow::frameSwapped);
    pWindow->update();
    return Swapped.wait(20000);
}

// The first item below the root that offers the method.
QQuickItem* findWithMethod(QQuickItem* pRoot, const char* Signature)
{
    if (pRoot == nullptr || pRoot->metaObject()->indexOfMethod(Signature) >= 0)
    {
        return pRoot;
    }
    for (QQuickItem* pChild : pRoot->childItems())
    {
        if (QQuickItem* pFound = findWithMethod(pChild, Signature))
        {
            return pFound;
        }
    }
    return nullptr;
}

// The entries of an archive by name.
std::map<QString, QByteArray> archiveEntries(const QByteArray& Archive)
{
    std::vector<norva::config::TZipArchiveEntry> Entries;
    std::map<QString, QByteArray> ByName;
    if (norva::config::readZipArchive(Archive.toStdString(), Entries))
    {
        for (const auto& Entry : Entries)
        {
            ByName[QString::fromStdString(Entry.at("name"))] = QByteArray::fromStdString(Entry.at("data"));
        }
    }
    return ByName;
}

QByteArray makeArchive(const std::vector<std::pair<std::string, QByteArray>>& Files)
{
    std::vector<norva::config::TZipArchiveEntry> Entries;
    for (const auto& [Name, Data] : Files)
    {
        Entries.push_back({{"name", Name}, {"data", Data.toStdString()}});
    }
    return QByteArray::fromStdString(norva::config::writeZipArchive(Entries));
}

class OptionsMenu : public norva::test::TBuiltGameWindowTest
{
protected:
    void SetUp() override
    {
        TBuiltGameWindowTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        menu = client->findService<TOptionsMenuDialogController>();
        ASSERT_NE(menu, nullptr);
        auto pFiles = std::make_unique<TChosenFiles>();
        files = pFiles.get();
        menu->setFileDialogs(std::move(pFiles));
    }

    void publish(std::shared_ptr<norva::input::IGameAction> pAction)
    {
        client->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }

    static QString captionOf(const norva::contracts::TMessageDialogController& Dialog)
    {
        return Dialog.getDialogItem() ? Dialog.getDialogItem()->property("caption").toString() : QString();
    }
    static QString messageOf(const norva::contracts::TMessageDialogController& Dialog)
    {
        return Dialog.getDialogItem() ? Dialog.getDialogItem()->property("message").toString() : QString();
    }

    QString fileUrl(const QString& RelativePath) const
    {
        return QUrl::fromLocalFile(parts.installation.path(RelativePath)).toString();
    }

    std::shared_ptr<TOptionsMenuDialogController> menu;
    TChosenFiles* files = nullptr;
    norva::test::TEnglishTexts texts;
};

// The options action of the client's router opens the menu on its real QML, on the category the
// advanced flag chooses; the flag's own switch moves between those categories once per change.
TEST_F(OptionsMenu, TheRoutedOptionsActionOpensTheMenuOnTheCategoryTheAdvancedFlagChooses)
{
    norva::test::TQmlWarnings Warnings(parts.engine);
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    ASSERT_NE(menu->getDialogItem(), nullptr);
    EXPECT_TRUE(menu->getDialogItem()->isVisible());
    EXPECT_EQ(menu->getDialogCategory(), Category::Basic);
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();

    QSignalSpy CategoryChanges(menu.get(), &TOptionsMenuDialogController::dialogCategoryChanged);
    QSignalSpy AdvancedChanges(menu.get(), &TOptionsMenuDialogController::showAdvancedOptionsChanged);
    menu->setShowAdvancedOptions(true);
    EXPECT_EQ(menu->getDialogCategory(), Category::Controls);
    menu->setShowAdvancedOptions(true);
    menu->setDialogCategory(Category::Controls);
    EXPECT_EQ(CategoryChanges.count(), 1);
    EXPECT_EQ(AdvancedChanges.count(), 1);
    // An advanced page shows its page object's values.
    menu->setDialogCategory(Category::Console);
    QObject* pConsole = menu->consoleOptions();
    QQuickItem* pTimestamps = findNamed(menu->getDialogItem(), QStringLiteral("showTimestamps"));
    ASSERT_NE(pTimestamps, nullptr);
    EXPECT_EQ(pTimestamps->property("checked"), pConsole->property("showTimestamps"));
    pConsole->setProperty("showTimestamps", !pConsole->property("showTimestamps").toBool());
    EXPECT_EQ(pTimestamps->property("checked"), pConsole->property("showTimestamps"));
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();

    menu->setShowAdvancedOptions(false);
    EXPECT_EQ(menu->getDialogCategory(), Category::Basic);
    EXPECT_FALSE(options->getBoolOption(EClientOption::optionsShowAdvanced));

    // Opened again with the flag set, it lands on the advanced options' first page.
    menu->cancelButtonClicked();
    EXPECT_EQ(menu->getDialogItem(), nullptr);
    options->setBoolOption(EClientOption::optionsShowAdvanced, true);
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    EXPECT_EQ(menu->getDialogCategory(), Category::Controls);
}

// A session hand-over closes the menu and tells QML whether it is in game.
TEST_F(OptionsMenu, ASessionHandOverClosesTheMenuAndChangesIsInGame)
{
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    ASSERT_NE(menu->getDialogItem(), nullptr);
    QSignalSpy SessionChanges(menu.get(), &TOptionsMenuDialogController::gameSessionChanged);
    const auto pSession = startSession();
    EXPECT_EQ(menu->getDialogItem(), nullptr);
    EXPECT_TRUE(menu->isInGame());
    client->setCurrentGameSession(nullptr);
    EXPECT_FALSE(menu->isInGame());
    EXPECT_EQ(SessionChanges.count(), 2);
}

// The session handed to the client reaches the hotkeys page: its spell dialog lists the player's
// known spells, also those learnt later, and none once the session is gone. The rows are read as
// the dialog's QML reads them, from the "enumId" role of the dialog's list model; the player data
// announces its changes later, so each reading waits for the rows it expects.
TEST_F(OptionsMenu, TheHotkeysSpellDialogListsTheKnownSpellsOfTheSession)
{
    auto* pHotkeys = qobject_cast<norva::gamewindow::THotkeysQMLOptionsPage*>(menu->hotkeyOptions());
    ASSERT_NE(pHotkeys, nullptr);
    auto& SpellDialog = pHotkeys->spellDialog();
    const auto* pModel = qobject_cast<const QAbstractItemModel*>(SpellDialog.getSpellListModel().value<QObject*>());
    ASSERT_NE(pModel, nullptr) << "the spell list is no item model";
    const int SpellRole = pModel->roleNames().key("enumId", -1);
    ASSERT_NE(SpellRole, -1);
    const auto ListedSpells = [pModel, SpellRole]
    {
        std::set<int> Spells;
        for (int Row = 0; Row < pModel->rowCount(); ++Row)
        {
            Spells.insert(pModel->data(pModel->index(Row, 0), SpellRole).toInt());
        }
        return Spells;
    };
    const auto Lists = [&ListedSpells](const std::set<int>& Expected)
    { return norva::test::waitWithEvents([&] { return ListedSpells() == Expected; }); };
    ASSERT_TRUE(SpellDialog.getShowOnlyKnownSpells());
    const auto pSession = startSession();
    ASSERT_NE(pSession->getPlayerData(), nullptr);
    pSession->getPlayerData()->addKnownSpell(9);
    pSession->getPlayerData()->addKnownSpell(20);
    EXPECT_TRUE(Lists({9, 20})) << "lists the known spells";

    client->setCurrentGameSession(nullptr);
    EXPECT_TRUE(ListedSpells().empty()) << "lists none without a session";
    const auto pNext = startSession();
    pNext->getPlayerData()->addKnownSpell(2);
    EXPECT_TRUE(Lists({2})) << "lists the spells of the next session";
}

// The rule-violation text and the about dialog open over the open menu, which stays; closing the
// menu takes them along and saves the options.
TEST_F(OptionsMenu, TheHelpDialogsStandOverTheMenuAndCloseWithIt)
{
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    menu->showRuleViolationsText();
    EXPECT_EQ(captionOf(menu->getRuleViolationDialog()), qtTrId("howtoruleviolationreport_caption"));
    EXPECT_EQ(messageOf(menu->getRuleViolationDialog()), qtTrId("howtoruleviolationreport_text"));
    menu->showAboutDialog();
    ASSERT_NE(menu->getAboutDialog().getDialogItem(), nullptr);
    EXPECT_NE(menu->getDialogItem(), nullptr);

    options->setIntOption(EClientOption::mapWindowHeight, 421);
    menu->okButtonClicked();
    EXPECT_EQ(menu->getDialogItem(), nullptr);
    EXPECT_EQ(menu->getRuleViolationDialog().getDialogItem(), nullptr);
    EXPECT_EQ(menu->getAboutDialog().getDialogItem(), nullptr);
    EXPECT_TRUE(parts.installation.readFile("conf/clientoptions.json").contains("421"));
}

// The licence button of the menu's about dialog shows the installation's licences read-only in a
// dialog of its own, above the about dialog that stays open.
TEST_F(OptionsMenu, TheAboutDialogsLicenceButtonShowsTheInstallationsLicences)
{
    const QDir Folder = client->getNorvaFileSystemHelper()->getThirdPartyLicencesDirectory();
    ASSERT_TRUE(QDir().mkpath(Folder.path()));
    QFile Licence(Folder.filePath(QStringLiteral("zlib.txt")));
    ASSERT_TRUE(Licence.open(QIODevice::WriteOnly));
    Licence.write("Permission is granted to anyone.");
    Licence.close();
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    menu->showAboutDialog();
    auto& About = menu->getAboutDialog();
    ASSERT_NE(About.getDialogItem(), nullptr);

    About.requestShowLicensesDialog();
    const auto* pLicenceDialog = About.findChild<norva::gamewindow::TEditTextController*>();
    ASSERT_NE(pLicenceDialog, nullptr) << "the about dialog has no licence dialog";
    ASSERT_NE(pLicenceDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(pLicenceDialog->isOnDialogStack());
    EXPECT_EQ(pLicenceDialog->getUIData().getDialogCaption(), qtTrId("aboutdialog_licenses"));
    EXPECT_EQ(pLicenceDialog->getUIData().getEditText(), "Permission is granted to anyone.");
    EXPECT_FALSE(pLicenceDialog->getUIData().isTextEditable());
    EXPECT_NE(About.getDialogItem(), nullptr) << "the about dialog stays open beneath";
}

// The build's installation carries the licence of every library the client uses, which the
// licence button above shows.
TEST(ClientInstallation, HoldsTheLicenceOfEveryLibraryTheClientUses)
{
    const QDir Folder(QStringLiteral(NORVA_INSTALL_BIN_DIR "/../3rdpartylicences"));
    const struct
    {
        const char* File;
        const char* Text;
    } Cases[] = {{"Qt.txt", "Qt"},
                 {"protobuf.txt", "protobuf"},
                 {"Crypto++.txt", "Crypto++"},
                 {"zlib.txt", "zlib"},
                 {"Boost.txt", "Boost Software License"},
                 {"easylogging++.txt", "easylogging"},
                 {"LZMA.txt", "LZMA"},
                 {"libzip.txt", "libzip"},
                 {"libzpaq.txt", "libzpaq"}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.File);
        QFile Licence(Folder.filePath(QString::fromLatin1(Case.File)));
        ASSERT_TRUE(Licence.open(QIODevice::ReadOnly));
        const QByteArray Text = Licence.readAll();
        EXPECT_TRUE(Text.contains(Case.Text));
        EXPECT_GT(Text.count('\n'), 5) << "a whole licence, not only its name";
    }
}

// The options hotkey opens the hotkeys: the general ones, or with the advanced options the
// player's own, and the page shows the matching rows.
TEST_F(OptionsMenu, TheHotkeysFlagOpensTheHotkeysInTheModeTheAdvancedFlagChooses)
{
    auto* pHotkeys = qobject_cast<norva::gamewindow::THotkeysQMLOptionsPage*>(menu->hotkeyOptions());
    ASSERT_NE(pHotkeys, nullptr);
    using THotkeys = norva::gamewindow::THotkeysQMLOptionsPage;
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(true));
    EXPECT_EQ(menu->getDialogCategory(), Category::DefaultHotkeys);
    EXPECT_EQ(pHotkeys->getHotkeyMode(), THotkeys::DefaultHotkeys);
    const struct
    {
        Category category;
        THotkeys::EHotkeyMode mode;
    } Cases[] = {{Category::ActionButtonsHotkeys, THotkeys::ActionButtons},
                 {Category::CustomHotkeys, THotkeys::CustomHotkeys},
                 {Category::DefaultHotkeys, THotkeys::DefaultHotkeys}};
    for (const auto& Case : Cases)
    {
        menu->setDialogCategory(Case.category);
        EXPECT_EQ(pHotkeys->getHotkeyMode(), Case.mode);
    }
    menu->cancelButtonClicked();
    options->setBoolOption(EClientOption::optionsShowAdvanced, true);
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(true));
    EXPECT_EQ(menu->getDialogCategory(), Category::CustomHotkeys);
}

// OK without a rotation key warns, still applies and closes; the warning outlives the menu.
// Only a changed renderer or vertical sync brings the restart notice, and only the renderer asks
// for the renderer's confirmation at the next start.
TEST_F(OptionsMenu, ApplyWarnsWithoutARotationKeyAndNoticesOnlyChangedGraphics)
{
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    auto* pControls = qobject_cast<norva::config::TControlsQMLOptionsPage*>(menu->controlsOptions());
    auto* pGraphics = qobject_cast<norva::config::TGraphicsQMLOptionsPage*>(menu->graphicsOptions());
    ASSERT_NE(pControls, nullptr);
    ASSERT_NE(pGraphics, nullptr);

    menu->applyButtonClicked();
    EXPECT_EQ(menu->getGraphicsRestartDialog().getDialogItem(), nullptr);
    EXPECT_EQ(menu->getRotationKeyWarningDialog().getDialogItem(), nullptr);

    pControls->setProperty("rotateWithAlt", false);
    pControls->setProperty("rotateWithShift", false);
    pControls->setProperty("rotateWithCtrl", false);
    pGraphics->setVSync(!options->getBoolOption(EClientOption::vSyncEnabled));
    const bool VSyncWanted = pGraphics->vSyncSelected();
    menu->okButtonClicked();
    EXPECT_EQ(menu->getDialogItem(), nullptr);
    EXPECT_EQ(captionOf(menu->getRotationKeyWarningDialog()), qtTrId("warning"));
    EXPECT_EQ(messageOf(menu->getRotationKeyWarningDialog()), qtTrId("optionsmenu_keys_for_rotation_no_key_warning"));
    EXPECT_FALSE(options->getBoolOption(EClientOption::rotateWithCtrl));
    EXPECT_EQ(captionOf(menu->getGraphicsRestartDialog()), qtTrId("graphics_setting_requires_restart_caption"));
    EXPECT_EQ(options->getBoolOption(EClientOption::vSyncEnabled), VSyncWanted);
    EXPECT_FALSE(options->isRendererChangeConfirmationRequired());

    menu->getGraphicsRestartDialog().close();
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    const QStringList Renderers = pGraphics->rendererListModel();
    ASSERT_GE(Renderers.size(), 2);
    pGraphics->setRendererIndex(pGraphics->rendererIndex() == 0 ? 1 : 0);
    ASSERT_NE(pGraphics->selectedRendererId(), options->getRendererIndex());
    menu->applyButtonClicked();
    EXPECT_NE(menu->getGraphicsRestartDialog().getDialogItem(), nullptr);
    EXPECT_TRUE(options->isRendererChangeConfirmationRequired());
}

// How the player works a control of a page.
enum class EPageControl
{
    CheckBox,   // a click on its box
    SliderStep, // one step up, as the arrow key does
    AnotherRow, // the row after the shown one of a drop-down list
};

// Works the named control of the shown page as the player does.
void workControl(QQuickItem* pDialog, const char* Name, EPageControl Kind)
{
    ASSERT_TRUE(drawnFrame(pDialog));
    QQuickItem* pControl = findNamed(pDialog, QString::fromLatin1(Name));
    ASSERT_NE(pControl, nullptr) << Name;
    ASSERT_TRUE(pControl->isVisible()) << Name;
    switch (Kind)
    {
    case EPageControl::CheckBox:
        QTest::mouseClick(pDialog->window(), Qt::LeftButton, Qt::NoModifier,
                          pControl->mapToScene(QPointF(6, pControl->height() / 2)).toPoint());
        break;
    case EPageControl::SliderStep:
    {
        QQuickItem* pSlider = findWithMethod(pControl, "leftRightPressed(QVariant)");
        ASSERT_NE(pSlider, nullptr) << Name;
        QVariant Used;
        QMetaObject::invokeMethod(pSlider, "leftRightPressed", Q_RETURN_ARG(QVariant, Used),
                                  Q_ARG(QVariant, QVariant(int(Qt::Key_Right))));
        ASSERT_TRUE(Used.toBool()) << Name;
        break;
    }
    case EPageControl::AnotherRow:
    {
        const int Rows = pControl->property("count").toInt();
        ASSERT_GE(Rows, 2) << Name;
        const int Row = (pControl->property("currentIndex").toInt() + 1) % Rows;
        pControl->setProperty("currentIndex", Row);
        ASSERT_TRUE(QMetaObject::invokeMethod(pControl, "activated", Q_ARG(int, Row))) << Name;
        break;
    }
    }
}

// Each page the menu offers shows its page object's values: working a control changes the page
// object alone, Cancel leaves the client options, Apply writes the change; the page warns of
// nothing and cuts no text.
TEST_F(OptionsMenu, TheGraphicsEffectsControlsAndScreenshotsPagesEditTheirPagesAndApplyWrites)
{
    using norva::config::TClientOptions;
    const struct
    {
        Category category;
        const char* control;
        EPageControl kind;
        const char* pageProperty;
        std::function<QVariant(const TClientOptions&)> option;
    } Cases[] = {
        {Category::Graphics, "scaleOnlyByEvenMultiples", EPageControl::CheckBox, "scaleOnlyByEvenMultiples",
         [](const TClientOptions& Options)
         { return QVariant(Options.getBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples)); }},
        {Category::Graphics, "renderer", EPageControl::AnotherRow, "rendererIndex",
         [](const TClientOptions& Options) { return QVariant(Options.getRendererIndex()); }},
        {Category::Graphics, "fpsLimit", EPageControl::SliderStep, "fpsLimit",
         [](const TClientOptions& Options) { return QVariant(Options.getIntOption(EClientOption::frameRateLimit)); }},
        {Category::Effects, "ambientLightLevel", EPageControl::SliderStep, "ambientLightLevel",
         [](const TClientOptions& Options)
         { return QVariant(Options.getFloatOption(EClientOption::lightAmbientLevel)); }},
        {Category::Effects, "lightEffects", EPageControl::CheckBox, "lightEffects",
         [](const TClientOptions& Options)
         { return QVariant(Options.getBoolOption(EClientOption::lightEffectsEnabled)); }},
        {Category::Controls, "controlScheme", EPageControl::AnotherRow, "controlSchemeIndex",
         [](const TClientOptions& Options) { return QVariant(static_cast<int>(Options.getControlScheme())); }},
        {Category::Controls, "ctrlToDragStacks", EPageControl::CheckBox, "ctrlToDragStacks",
         [](const TClientOptions& Options)
         { return QVariant(Options.getBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll)); }},
        {Category::Controls, "rotateWithShift", EPageControl::CheckBox, "rotateWithShift",
         [](const TClientOptions& Options) { return QVariant(Options.getBoolOption(EClientOption::rotateWithShift)); }},
        {Category::Screenshots, "bossKillEnabled", EPageControl::CheckBox, "bossKillEnabled",
         [](const TClientOptions& Options)
         { return QVariant(Options.getBoolOption(EClientOption::screenshotsBossKillEnabled)); }},
        {Category::Screenshots, "onlyGameWindow", EPageControl::CheckBox, "onlyGameWindow",
         [](const TClientOptions& Options)
         { return QVariant(Options.getBoolOption(EClientOption::screnshotsOnlyGameWindow)); }},
    };
    const std::map<Category, QObject* (TOptionsMenuDialogController::*)() const> PageOf = {
        {Category::Graphics, &TOptionsMenuDialogController::graphicsOptions},
        {Category::Effects, &TOptionsMenuDialogController::effectsOptions},
        {Category::Controls, &TOptionsMenuDialogController::controlsOptions},
        {Category::Screenshots, &TOptionsMenuDialogController::screenshotsOptions},
    };
    norva::test::TQmlWarnings Warnings(parts.engine);
    options->setBoolOption(EClientOption::optionsShowAdvanced, true);
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.control);
        QObject* pPage = (menu.get()->*PageOf.at(Case.category))();
        const QVariant Stored = Case.option(*options);
        for (const bool Apply : {false, true})
        {
            publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
            menu->setDialogCategory(Case.category);
            ASSERT_NE(menu->getDialogItem(), nullptr);
            const QVariant Shown = pPage->property(Case.pageProperty);
            workControl(menu->getDialogItem(), Case.control, Case.kind);
            EXPECT_NE(pPage->property(Case.pageProperty), Shown);
            EXPECT_EQ(Case.option(*options), Stored) << "the options wait for Apply";
            ASSERT_TRUE(drawnFrame(menu->getDialogItem()));
            EXPECT_TRUE(truncatedTexts(menu->getDialogItem()).isEmpty())
                << truncatedTexts(menu->getDialogItem()).join('|').toStdString();
            if (Apply)
            {
                menu->applyButtonClicked();
                EXPECT_NE(Case.option(*options), Stored);
            }
            menu->cancelButtonClicked();
            // The notices of Apply outlive the menu; they would stand over the next page.
            menu->getGraphicsRestartDialog().close();
            menu->getRotationKeyWarningDialog().close();
            if (!Apply)
            {
                EXPECT_EQ(Case.option(*options), Stored) << "Cancel";
            }
        }
    }
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
}

// Every category the menu offers shows its whole texts, the captions of the buttons below
// included; the lists, check boxes and sliders show their page's values again after a reset.
TEST_F(OptionsMenu, EveryPageShowsWholeTextsAndFollowsItsPageObject)
{
    norva::test::TQmlWarnings Warnings(parts.engine);
    options->setBoolOption(EClientOption::optionsShowAdvanced, true);
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    QQuickItem* pDialog = menu->getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    const QMetaEnum Categories = QMetaEnum::fromType<Category>();
    for (int Index = 0; Index < Categories.keyCount(); ++Index)
    {
        const auto Shown = static_cast<Category>(Categories.value(Index));
        QQuickItem* pButton = findNamed(pDialog, QStringLiteral("category%1").arg(int(Shown)));
        if (pButton == nullptr || !pButton->isVisible())
        {
            continue;
        }
        menu->setDialogCategory(Shown);
        ASSERT_TRUE(drawnFrame(pDialog));
        EXPECT_TRUE(truncatedTexts(pDialog).isEmpty())
            << Categories.key(Index) << ": " << truncatedTexts(pDialog).join('|').toStdString();
    }
    for (const char* Button : {"resetPageButton", "resetAllButton", "cancelButton", "applyButton", "okButton"})
    {
        ASSERT_NE(findNamed(pDialog, QString::fromLatin1(Button)), nullptr) << Button;
    }

    // A check box the player clicked, a list row chosen and a slider moved, then the page reset.
    menu->setDialogCategory(Category::Controls);
    QObject* pControls = menu->controlsOptions();
    workControl(pDialog, "rotateWithCtrl", EPageControl::CheckBox);
    workControl(pDialog, "controlScheme", EPageControl::AnotherRow);
    workControl(pDialog, "useDefaultKeyboardDelay", EPageControl::CheckBox);
    workControl(pDialog, "keyboardDelayMillis", EPageControl::SliderStep);
    emit menu->getResetPageDialog().acceptClicked();
    const auto shows = [pDialog](const char* Name, const char* Property)
    { return findNamed(pDialog, QString::fromLatin1(Name))->property(Property); };
    EXPECT_EQ(shows("rotateWithCtrl", "checked"), pControls->property("rotateWithCtrl"));
    EXPECT_EQ(shows("useDefaultKeyboardDelay", "checked"), pControls->property("useDefaultKeyboardDelay"));
    EXPECT_EQ(shows("controlScheme", "currentIndex").toUInt(), pControls->property("controlSchemeIndex").toUInt());
    EXPECT_EQ(qRound(shows("keyboardDelayMillis", "value").toDouble()),
              pControls->property("keyboardDelayMillis").toInt());
    // The console's list of check boxes follows a reset as well.
    menu->setDialogCategory(Category::Console);
    workControl(pDialog, "showTimestamps", EPageControl::CheckBox);
    emit menu->getResetPageDialog().acceptClicked();
    EXPECT_EQ(shows("showTimestamps", "checked"), menu->consoleOptions()->property("showTimestamps"));
    EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
}

// The screenshots page opens the screenshot folder through the desktop's file browser.
TEST_F(OptionsMenu, TheScreenshotsPageOpensTheScreenshotFolder)
{
    options->setBoolOption(EClientOption::optionsShowAdvanced, true);
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    menu->setDialogCategory(Category::Screenshots);
    ASSERT_TRUE(drawnFrame(menu->getDialogItem()));
    QQuickItem* pButton = findNamed(menu->getDialogItem(), QStringLiteral("openScreenshotFolder"));
    ASSERT_NE(pButton, nullptr);
    QTest::mouseClick(pButton->window(), Qt::LeftButton, Qt::NoModifier,
                      pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
    EXPECT_EQ(files->browsed, QStringList{client->getNorvaFileSystemHelper()->getScreenshotsDirectory().path()});
}

// Resetting everything loads the defaults into every page but the hotkeys and the tournament.
TEST_F(OptionsMenu, ResetAllLeavesTheHotkeysAndTheTournamentSettings)
{
    publish(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
    auto* pConsole = qobject_cast<norva::config::TConsoleQMLOptionsPage*>(menu->consoleOptions());
    auto* pTournament = qobject_cast<norva::config::TTournamentQMLOptionsPage*>(menu->tournamentOptions());
    auto* pHotkeys = qobject_cast<norva::gamewindow::THotkeysQMLOptionsPage*>(menu->hotkeyOptions());
    ASSERT_NE(pConsole, nullptr);
    ASSERT_NE(pTournament, nullptr);
    ASSERT_NE(pHotkeys, nullptr);
    const bool ConsoleDefault = pConsole->property("showTimestamps").toBool();
    const bool TournamentDefault = pTournament->property("openCharacterTrackingChannelOnLogin").toBool();
    const bool AutoSwitchBefore = pHotkeys->getAutoSwitchHotkeyPreset();
    pConsole->setProperty("showTimestamps", !ConsoleDefault);
    pTournament->setProperty("openCharacterTrackingChannelOnLogin", !TournamentDefault);
    pHotkeys->setAutoSwitchHotkeyPreset(!AutoSwitchBefore);

    menu->requestResetAllOptionsToDefault();
    EXPECT_EQ(captionOf(menu->getResetAllDialog()), qtTrId("optionsmenu_reset_all_options"));
    emit menu->getResetAllDialog().acceptClicked();
    EXPECT_EQ(pConsole->property("showTimestamps").toBool(), ConsoleDefault);
    EXPECT_EQ(pTournament->property("openCharacterTrackingChannelOnLogin").toBool(), !TournamentDefault);
    EXPECT_EQ(pHotkeys->getAutoSwitchHotkeyPreset(), !AutoSwitchBefore);
}

// The export writes the options file without the stored login address and the character files,
// named by their folders; the address is back afterwards, also when the export fails.
TEST_F(OptionsMenu, TheOptionsArchiveHoldsNoLoginAddressWhichIsBackAfterwards)
{
    parts.installation.writeFile("characterdata/1/Local Knight.json", "{\"knight\": true}");
    options->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("player@local"));
    files->saveFile = parts.installation.path("export/options.zip");
    QDir().mkpath(parts.installation.path("export"));

    menu->chooseFileAndExportAllOptions();
    const auto Entries = archiveEntries(parts.installation.readFile("export/options.zip"));
    ASSERT_EQ(Entries.size(), 2U);
    ASSERT_EQ(Entries.count("conf/clientoptions.json"), 1U);
    EXPECT_EQ(Entries.at("characterdata/1/Local Knight.json"), QByteArray("{\"knight\": true}"));
    EXPECT_FALSE(Entries.at("conf/clientoptions.json").contains("player@local"));
    EXPECT_EQ(options->getStringOption(EClientOption::loginEmailAddress), QStringLiteral("player@local"));
    EXPECT_EQ(captionOf(menu->getResultDialog()), qtTrId("optionsmenu_file_export_success_caption"));

    // A folder that is not there: the error is shown with the failure's text, the address is back.
    menu->requestExportAllOptions(fileUrl("missing/folder/options.zip"));
    EXPECT_EQ(captionOf(menu->getResultDialog()), qtTrId("optionsmenu_file_export_error_caption"));
    EXPECT_FALSE(messageOf(menu->getResultDialog()).isEmpty());
    EXPECT_EQ(options->getStringOption(EClientOption::loginEmailAddress), QStringLiteral("player@local"));
}

// The minimap export saves the storage's tiles before it collects the folder.
TEST_F(OptionsMenu, TheMinimapArchiveHoldsTheMinimapFolder)
{
    parts.installation.writeFile("minimap/minimapmarkers.bin", QByteArray());
    QDir().mkpath(parts.installation.path("export"));
    menu->requestExportMinimap(fileUrl("export/minimap.zip"));
    const auto Entries = archiveEntries(parts.installation.readFile("export/minimap.zip"));
    EXPECT_EQ(Entries.count("minimap/minimapmarkers.bin"), 1U);
    EXPECT_EQ(captionOf(menu->getResultDialog()), qtTrId("optionsmenu_file_export_success_caption"));
}

// An imported options file replaces the options and the pages; the message says whether the
// renderer or the vertical sync changed, which take effect after a restart.
TEST_F(OptionsMenu, AnImportedOptionsArchiveReplacesTheOptionsAndTellsWhetherGraphicsChanged)
{
    norva::config::TClientOptions TestOptions;
    const auto OptionsFileWith = [&](bool VSync, int MapHeight)
    {
        TestOptions.setBoolOption(EClientOption::vSyncEnabled, VSync);
        TestOptions.setRendererIndex(options->getRendererIndex());
        TestOptions.setIntOption(EClientOption::mapWindowHeight, MapHeight);
        return TestOptions.toJson().toJson();
    };
    const bool VSync = options->getBoolOption(EClientOption::vSyncEnabled);
    const struct
    {
        bool vSync;
        const char* caption;
        const char* text;
    } Cases[] = {
        {VSync, "optionsmenu_file_import_success_caption", "optionsmenu_file_import_success_text"},
        {!VSync, "optionsmenu_file_import_info_caption", "optionsmenu_file_import_info_text"},
    };
    int MapHeight = 500;
    for (const auto& Case : Cases)
    {
        parts.installation.writeFile(
            "import/options.zip", makeArchive({{"conf/clientoptions.json", OptionsFileWith(Case.vSync, ++MapHeight)}}));
        files->openFile = parts.installation.path("import/options.zip");
        menu->chooseFileAndImportAllOptions();
        EXPECT_EQ(captionOf(menu->getImportConfirmationDialog()), qtTrId("optionsmenu_confirm_options_import_caption"));
        emit menu->getImportConfirmationDialog().acceptClicked();
        EXPECT_EQ(options->getIntOption(EClientOption::mapWindowHeight), MapHeight);
        EXPECT_EQ(captionOf(menu->getResultDialog()), qtTrId(Case.caption));
        EXPECT_EQ(messageOf(menu->getResultDialog()), qtTrId(Case.text));
    }
}

// An archive of minimap files alone reloads the markers and the visible minimap and says nothing;
// one that cannot be read reports why and reloads nothing.
TEST_F(OptionsMenu, AMinimapArchiveReloadsSilentlyAndABrokenArchiveReportsItsError)
{
    const auto pTiles = client->findService<norva::minimap::TMinimapTileStorage>();
    const auto pDiskIO = client->findService<norva::minimap::TMinimapDiskIO>();
    ASSERT_NE(pTiles, nullptr);
    ASSERT_NE(pDiskIO, nullptr);
    // The client's own loads at its start end first, so that only the import's loads are counted.
    pDiskIO->waitForPendingOperations();
    QCoreApplication::processEvents();
    QSignalSpy Reloads(pTiles.get(), &norva::minimap::TMinimapTileStorage::reloadVisibleMinimap);
    int Markers = 0;
    QObject::connect(pDiskIO.get(), &norva::minimap::TMinimapDiskIO::loadingMinimapMarkersSucceeded,
                     [&Markers] { ++Markers; });
    parts.installation.writeFile("import/minimap.zip", makeArchive({{"minimap/minimapmarkers.bin", QByteArray()}}));
    menu->requestImportAllOptions(fileUrl("import/minimap.zip"));
    emit menu->getImportConfirmationDialog().acceptClicked();
    EXPECT_EQ(Reloads.count(), 1);
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Markers == 1; }, 5000)) << "marker loads " << Markers;
    EXPECT_EQ(menu->getResultDialog().getDialogItem(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(parts.installation.path("minimap/minimapmarkers.bin")));

    const int MapHeight = options->getIntOption(EClientOption::mapWindowHeight);
    parts.installation.writeFile("import/broken.zip", "not an archive");
    menu->requestImportAllOptions(fileUrl("import/broken.zip"));
    emit menu->getImportConfirmationDialog().acceptClicked();
    EXPECT_EQ(captionOf(menu->getResultDialog()), qtTrId("optionsmenu_file_import_error_caption"));
    EXPECT_FALSE(messageOf(menu->getResultDialog()).isEmpty());
    EXPECT_EQ(Reloads.count(), 1);
    EXPECT_EQ(options->getIntOption(EClientOption::mapWindowHeight), MapHeight);
}

// The older client's files come from the file dialogs and reach the client's importers; a
// cancelled dialog still asks, with an empty text the importer ignores.
TEST_F(OptionsMenu, TheOlderClientsFilesReachTheImportersAlsoEmptyWhenCancelled)
{
    QSignalSpy ConfigRequests(menu.get(), &TOptionsMenuDialogController::standAloneClientConfigImportRequest);
    QSignalSpy AutomapRequests(menu.get(), &TOptionsMenuDialogController::standAloneClientMinimapImportRequest);
    QSignalSpy ExportRequests(menu.get(), &TOptionsMenuDialogController::flashClientMinimapImportRequest);
    menu->showImportStandaloneConfigDialog();
    menu->showImportStandaloneMinimapDialog();
    menu->showImportFlashMinimapDialog();
    ASSERT_EQ(ConfigRequests.count(), 1);
    ASSERT_EQ(AutomapRequests.count(), 1);
    ASSERT_EQ(ExportRequests.count(), 1);
    EXPECT_EQ(ConfigRequests.at(0).at(0).toString(), QString());
    EXPECT_EQ(AutomapRequests.at(0).at(0).toString(), QString());
    EXPECT_EQ(ExportRequests.at(0).at(0).toString(), QString());
    EXPECT_EQ(files->captions, (QStringList{qtTrId("optionsmenu_import_standalone_config_caption"),
                                            qtTrId("optionsmenu_import_standalone_minimap_caption"),
                                            qtTrId("optionsmenu_import_flash_minimap_caption")}));

    parts.installation.writeFile("old/settings.cfg", "ConfineFramerate = 30\n");
    files->openFile = parts.installation.path("old/settings.cfg");
    menu->showImportStandaloneConfigDialog();
    EXPECT_EQ(options->getIntOption(EClientOption::frameRateLimit), 30);

    menu->openScreenshotDirectory();
    EXPECT_EQ(files->browsed, QStringList{client->getNorvaFileSystemHelper()->getScreenshotsDirectory().path()});
}

} // namespace
} // namespace optionsmenutest
