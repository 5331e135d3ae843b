#include "gamewindow/optionsmenu/optionsmenudialogcontroller.h"

#include "chat/chatchannelidentifier.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/characterconfiguration/configbackup.h"
#include "config/clientoptions.h"
#include "config/configbackupreader.h"
#include "config/controlscheme.h"
#include "config/optionpages/actionbarsqmloptionspage.h"
#include "config/optionpages/controlsqmloptionspage.h"
#include "config/optionpages/graphicsqmloptionspage.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/creaturestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/aboutdialogcontroller.h"
#include "gamewindow/actionbars/actionbartables.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "gamewindow/optionsmenu/hotkeyspage/hotkeysqmloptionspage.h"
#include "gamewindow/optionsmenu/ioptionsmenufiledialogs.h"
#include "gamewindow/sessiondialogs/aboutlicencedialog.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionopennewsdialog.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "shared/norvafilesystemhelper.h"
#include "systemsurvey/slidingfpscounter.h"

#include <QDebug>
#include <QQuickItem>
#include <QUrl>

#include <initializer_list>
#include <stdexcept>

namespace norva::gamewindow
{

namespace
{

using norva::config::EClientOption;
using norva::config::TClientOptions;
using EPage = TOptionsMenuPages::EPage;

// The order in which the pages load and apply.
constexpr EPage LoadOrder[] = {
    TOptionsMenuPages::ActionBars,  TOptionsMenuPages::ButtonBar,  TOptionsMenuPages::Console,
    TOptionsMenuPages::Interface,   TOptionsMenuPages::GameWindow, TOptionsMenuPages::Hud,
    TOptionsMenuPages::Misc,        TOptionsMenuPages::Gameplay,   TOptionsMenuPages::Graphics,
    TOptionsMenuPages::Effects,     TOptionsMenuPages::Hotkeys,    TOptionsMenuPages::Controls,
    TOptionsMenuPages::Screenshots, TOptionsMenuPages::Tournament,
};

// Resetting everything leaves the hotkeys and the tournament settings.
constexpr EPage ResetAllOrder[] = {
    TOptionsMenuPages::Controls,  TOptionsMenuPages::Interface,  TOptionsMenuPages::Hud,
    TOptionsMenuPages::Console,   TOptionsMenuPages::GameWindow, TOptionsMenuPages::ActionBars,
    TOptionsMenuPages::ButtonBar, TOptionsMenuPages::Graphics,   TOptionsMenuPages::Effects,
    TOptionsMenuPages::Misc,      TOptionsMenuPages::Gameplay,   TOptionsMenuPages::Screenshots,
};

// The page each single-page category shows and resets.
EPage pageOfCategory(TOptionsMenuDialogController::EDialogCategories Category, bool& Found)
{
    using C = TOptionsMenuDialogController;
    Found = true;
    switch (Category)
    {
    case C::Controls:
        return TOptionsMenuPages::Controls;
    case C::Interface:
        return TOptionsMenuPages::Interface;
    case C::HUD:
        return TOptionsMenuPages::Hud;
    case C::Console:
        return TOptionsMenuPages::Console;
    case C::GameWindow:
        return TOptionsMenuPages::GameWindow;
    case C::ActionBars:
        return TOptionsMenuPages::ActionBars;
    case C::Graphics:
        return TOptionsMenuPages::Graphics;
    case C::Effects:
        return TOptionsMenuPages::Effects;
    case C::Misc:
        return TOptionsMenuPages::Misc;
    case C::Gameplay:
        return TOptionsMenuPages::Gameplay;
    case C::Screenshots:
        return TOptionsMenuPages::Screenshots;
    case C::Tournament:
        return TOptionsMenuPages::Tournament;
    case C::ButtonBar:
        return TOptionsMenuPages::ButtonBar;
    default:
        Found = false;
        return TOptionsMenuPages::PageCount;
    }
}

bool isHotkeysCategory(TOptionsMenuDialogController::EDialogCategories Category)
{
    return Category == TOptionsMenuDialogController::DefaultHotkeys ||
           Category == TOptionsMenuDialogController::ActionButtonsHotkeys ||
           Category == TOptionsMenuDialogController::CustomHotkeys;
}

bool pageBool(const QObject* pPage, const char* Property)
{
    return pPage != nullptr && pPage->property(Property).toBool();
}

// Sets a page value the way QML does; the page announces a real change itself.
void setPageValue(QObject* pPage, const char* Property, const QVariant& Value)
{
    if (pPage != nullptr && pPage->property(Property) != Value)
    {
        pPage->setProperty(Property, Value);
    }
}

void emitPageChanged(QObject* pPage)
{
    if (pPage != nullptr)
    {
        QMetaObject::invokeMethod(pPage, "changed", Qt::DirectConnection);
    }
}

// The page of a role as its class; null when the menu holds none.
template <typename TPage>
TPage* typedPage(const TOptionsMenuPages& Pages, EPage Page)
{
    return qobject_cast<TPage*>(Pages.get(Page));
}

// The nine action bars whose assignments a page can ask to clear, by their show options, in the
// order of the page's clear flags.
constexpr EClientOption ClearableActionBars[] = {
    EClientOption::actionBarShowBottom1, EClientOption::actionBarShowBottom2, EClientOption::actionBarShowBottom3,
    EClientOption::actionBarShowLeft1,   EClientOption::actionBarShowLeft2,   EClientOption::actionBarShowLeft3,
    EClientOption::actionBarShowRight1,  EClientOption::actionBarShowRight2,  EClientOption::actionBarShowRight3,
};

norva::contracts::TMessageDialogController* makeMessageDialog(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
{
    auto* pDialog = new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, pParent);
    pDialog->setCloseOnButtonClick(true);
    return pDialog;
}

} // namespace

TOptionsMenuDialogController::TOptionsMenuDialogController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> pFrameRateCounter,
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<norva::minimap::TMinimapDiskIO> pMinimapDiskIO,
    std::shared_ptr<norva::minimap::TMinimapTileStorage> pMinimapTileStorage, TOptionsMenuPages Pages,
    std::unique_ptr<IOptionsMenuFileDialogs> pFileDialogs, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFrameRateCounter(std::move(pFrameRateCounter))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pMinimapDiskIO(std::move(pMinimapDiskIO))
    , m_pMinimapTileStorage(std::move(pMinimapTileStorage))
    , m_pFileDialogs(std::move(pFileDialogs))
    , m_pRuleViolationDialog(makeMessageDialog(pQmlEngine, pParentItem, this))
    , m_pGraphicsRestartDialog(makeMessageDialog(pQmlEngine, pParentItem, this))
    , m_pRotationKeyWarningDialog(makeMessageDialog(pQmlEngine, pParentItem, this))
    , m_pResetPageDialog(makeMessageDialog(pQmlEngine, pParentItem, this))
    , m_pResetAllDialog(makeMessageDialog(pQmlEngine, pParentItem, this))
    , m_pResultDialog(makeMessageDialog(pQmlEngine, pParentItem, this))
    , m_pImportConfirmationDialog(makeMessageDialog(pQmlEngine, pParentItem, this))
    , m_pAboutDialog(new TAboutDialogController(pQmlEngine, pParentItem, m_pFileSystemHelper, this))
    , m_Pages(std::move(Pages))
{
    m_Connections.add(connect(m_pResetPageDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
                              &TOptionsMenuDialogController::resetCurrentPageToDefault));
    m_Connections.add(connect(m_pResetAllDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
                              &TOptionsMenuDialogController::resetAllOptionsToDefault));
    m_Connections.add(connect(m_pImportConfirmationDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
                              &TOptionsMenuDialogController::importPendingOptionsArchive));
    if (QObject* pControls = controlsOptions())
    {
        m_Connections.add(connect(pControls, SIGNAL(changed()), this, SLOT(onControlOptionsChanged())));
    }
    m_Connections.add(connect(m_pAboutDialog, &TAboutDialogController::publishGameAction, this,
                              &TOptionsMenuDialogController::publishGameAction));
    // The about dialog's licence button shows the licences in a read-only dialog of its own.
    norva::gamewindow::attachLicenceTextDialog(*m_pAboutDialog, pQmlEngine, pParentItem);
    if (auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys))
    {
        m_Connections.add(connect(pHotkeys, &norva::gamewindow::THotkeysQMLOptionsPage::publishGameAction, this,
                                  &TOptionsMenuDialogController::processAndPublishGameActions));
    }
}

TOptionsMenuDialogController::~TOptionsMenuDialogController()
{
    m_Connections.disconnectAll();
}

void TOptionsMenuDialogController::setFileDialogs(std::unique_ptr<IOptionsMenuFileDialogs> pFileDialogs)
{
    if (pFileDialogs)
    {
        m_pFileDialogs = std::move(pFileDialogs);
    }
}

void TOptionsMenuDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    close();
    m_pGameSession = std::move(pGameSession);
    if (auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys))
    {
        pHotkeys->setGameSession(m_pGameSession);
    }
    emit gameSessionChanged();
}

void TOptionsMenuDialogController::updateFrameRate()
{
    if (!m_pFrameRateCounter)
    {
        return;
    }
    const double FrameRate = m_pFrameRateCounter->getFPS();
    if (FrameRate != m_LastFrameRate)
    {
        m_LastFrameRate = FrameRate;
        emit frameRateChanged();
    }
}

void TOptionsMenuDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TOptionsMenuDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    m_pRuleViolationDialog->close();
    m_pResetPageDialog->close();
    m_pResetAllDialog->close();
    m_pResultDialog->close();
    m_pImportConfirmationDialog->close();
    m_pAboutDialog->close();
    if (auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys))
    {
        pHotkeys->closeAllDialogs();
    }
    // The graphics-restart notice and the rotation-key warning outlive the menu they came from.
    if (m_pClientOptions)
    {
        m_pClientOptions->saveToJsonFile();
    }
}

bool TOptionsMenuDialogController::getShowAdvancedOptions() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::optionsShowAdvanced);
}

QString TOptionsMenuDialogController::getCurrentFrameRate() const
{
    return QString::number(m_LastFrameRate, 'f', 2);
}

void TOptionsMenuDialogController::setDialogCategory(EDialogCategories Category)
{
    if (Category == m_DialogCategory)
    {
        return;
    }
    m_DialogCategory = Category;
    if (auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys))
    {
        using THotkeys = norva::gamewindow::THotkeysQMLOptionsPage;
        if (Category == DefaultHotkeys)
        {
            pHotkeys->setHotkeyMode(THotkeys::DefaultHotkeys);
        }
        else if (Category == ActionButtonsHotkeys)
        {
            pHotkeys->setHotkeyMode(THotkeys::ActionButtons);
        }
        else if (Category == CustomHotkeys)
        {
            pHotkeys->setHotkeyMode(THotkeys::CustomHotkeys);
        }
    }
    emit dialogCategoryChanged();
}

void TOptionsMenuDialogController::setShowAdvancedOptions(bool Show)
{
    if (!m_pClientOptions || m_pClientOptions->getBoolOption(EClientOption::optionsShowAdvanced) == Show)
    {
        return;
    }
    m_pClientOptions->setBoolOption(EClientOption::optionsShowAdvanced, Show);
    setDialogCategory(getShowAdvancedOptions() ? Controls : Basic);
    emit showAdvancedOptionsChanged();
}

void TOptionsMenuDialogController::requestResetCurrentPageToDefault()
{
    QString Text = qtTrId("optionsmenu_reset_current_page_warning");
    if (isHotkeysCategory(m_DialogCategory))
    {
        Text = qtTrId("optionsmenu_reset_hotkeys_page_warning")
                   .arg(qtTrId("optionsmenu_individual_hotkeys"), qtTrId("optionsmenu_default_hotkeys"),
                        qtTrId("optionsmenu_action_buttons_hotkeys"));
    }
    Text += QStringLiteral("\n\n") + qtTrId("optionsmenu_reset_confirmation");
    m_pResetPageDialog->showDialog(qtTrId("optionsmenu_reset_current_page_caption"), Text, norva::contracts::createOkCancelButtons());
}

void TOptionsMenuDialogController::requestResetAllOptionsToDefault()
{
    m_pResetAllDialog->showDialog(qtTrId("optionsmenu_reset_all_options"),
                                  qtTrId("optionsmenu_reset_all_options_warning") + QStringLiteral("\n\n") +
                                      qtTrId("optionsmenu_reset_confirmation"),
                                  norva::contracts::createOkCancelButtons());
}

void TOptionsMenuDialogController::cancelButtonClicked()
{
    close();
}

void TOptionsMenuDialogController::applyButtonClicked()
{
    QObject* pGameplay = gameplayOptions();
    if (m_pClientOptions && pGameplay != nullptr)
    {
        const bool AllowAll = pageBool(pGameplay, "allowAllToInspectPlayer");
        if (AllowAll != m_pClientOptions->getBoolOption(EClientOption::inspectPlayerAllowAllEnabled))
        {
            emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
                AllowAll ? norva::input::GameActionType::InspectPlayerSetAllowAll
                         : norva::input::GameActionType::InspectPlayerUnsetAllowAll));
        }
    }
    auto* pControls = typedPage<norva::config::TControlsQMLOptionsPage>(m_Pages, TOptionsMenuPages::Controls);
    if (pControls != nullptr && !pControls->rotateWithAlt() && !pControls->rotateWithShift() &&
        !pControls->rotateWithCtrl())
    {
        m_pRotationKeyWarningDialog->showDialog(
            qtTrId("warning"), qtTrId("optionsmenu_keys_for_rotation_no_key_warning"), norva::contracts::createOkButtons());
    }
    auto* pGraphics = typedPage<norva::config::TGraphicsQMLOptionsPage>(m_Pages, TOptionsMenuPages::Graphics);
    if (m_pClientOptions && pGraphics != nullptr)
    {
        const bool RendererChanged = m_pClientOptions->getRendererIndex() != pGraphics->selectedRendererId();
        const bool VSyncChanged =
            m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled) != pGraphics->vSyncSelected();
        if (RendererChanged)
        {
            m_pClientOptions->setRendererChangeConfirmationRequired(true);
        }
        if (RendererChanged || VSyncChanged)
        {
            m_pGraphicsRestartDialog->showDialog(qtTrId("graphics_setting_requires_restart_caption"),
                                                 qtTrId("graphics_setting_requires_restart_text"), norva::contracts::createOkButtons());
        }
    }
    auto* pActionBars = typedPage<norva::config::TActionBarsQMLOptionsPage>(m_Pages, TOptionsMenuPages::ActionBars);
    auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys);
    if (pActionBars != nullptr)
    {
        const norva::config::TActionBarsQMLOptionsPage::TClearFlags Flags = {
            pActionBars->clearBottomActionBar1(), pActionBars->clearBottomActionBar2(),
            pActionBars->clearBottomActionBar3(), pActionBars->clearLeftActionBar1(),
            pActionBars->clearLeftActionBar2(),   pActionBars->clearLeftActionBar3(),
            pActionBars->clearRightActionBar1(),  pActionBars->clearRightActionBar2(),
            pActionBars->clearRightActionBar3()};
        for (std::size_t Index = 0; Index < Flags.size(); ++Index)
        {
            if (Flags[Index] && pHotkeys != nullptr)
            {
                pHotkeys->removeHotkeysOfActionBar(getActionBarBoolOption(ClearableActionBars[Index]));
            }
        }
        // Clearing the marks tells the page's QML once.
        pActionBars->resetClearFlags();
    }
    for (const EPage Page : LoadOrder)
    {
        if (auto* pPage = m_Pages.get(Page); pPage != nullptr && m_pClientOptions)
        {
            pPage->applyToClientOptions(*m_pClientOptions);
        }
    }
}

void TOptionsMenuDialogController::okButtonClicked()
{
    applyButtonClicked();
    close();
}

void TOptionsMenuDialogController::activateLensehelp()
{
    applyButtonClicked();
    close();
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::ShowLenshelp));
}

void TOptionsMenuDialogController::openHelpChannel()
{
    applyButtonClicked();
    close();
    emit publishGameAction(std::make_shared<norva::input::TGameActionChatChannel>(
        norva::input::GameActionType::OpenChatChannel, std::make_shared<norva::chat::THelpChannelIdentifier>()));
}

void TOptionsMenuDialogController::showRuleViolationsText()
{
    m_pRuleViolationDialog->showDialog(qtTrId("howtoruleviolationreport_caption"),
                                       qtTrId("howtoruleviolationreport_text"), norva::contracts::createOkButtons());
}

void TOptionsMenuDialogController::showAboutDialog()
{
    m_pAboutDialog->close();
    m_pAboutDialog->createQml();
    m_pAboutDialog->show();
}

void TOptionsMenuDialogController::openManuelUrl()
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::OpenManualUrl));
}

void TOptionsMenuDialogController::openFaqUrl()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::OpenFaqUrl));
}

void TOptionsMenuDialogController::showCompendium()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenNewsDialog>(0));
}

void TOptionsMenuDialogController::showImportStandaloneConfigDialog()
{
    // Cancelling gives an empty name, which the receiver ignores.
    emit standAloneClientConfigImportRequest(m_pFileDialogs->getOpenFileName(
        qtTrId("optionsmenu_import_standalone_config_caption"), qtTrId("optionsmenu_import_standalone_config_filter")));
}

void TOptionsMenuDialogController::showImportStandaloneMinimapDialog()
{
    emit standAloneClientMinimapImportRequest(
        m_pFileDialogs->getExistingDirectory(qtTrId("optionsmenu_import_standalone_minimap_caption")));
}

void TOptionsMenuDialogController::showImportFlashMinimapDialog()
{
    emit flashClientMinimapImportRequest(m_pFileDialogs->getOpenFileName(
        qtTrId("optionsmenu_import_flash_minimap_caption"), qtTrId("optionsmenu_import_flash_minimap_filter")));
}

void TOptionsMenuDialogController::chooseFileAndExportAllOptions()
{
    const QString Path =
        m_pFileDialogs->getSaveFileName(qtTrId("optionsmenu_export_options"), qtTrId("optionsmenu_archive_filter"));
    if (!Path.isEmpty())
    {
        requestExportAllOptions(QUrl::fromLocalFile(Path).toString());
    }
}

void TOptionsMenuDialogController::chooseFileAndImportAllOptions()
{
    const QString Path =
        m_pFileDialogs->getOpenFileName(qtTrId("optionsmenu_import_options"), qtTrId("optionsmenu_archive_filter"));
    if (!Path.isEmpty())
    {
        requestImportAllOptions(QUrl::fromLocalFile(Path).toString());
    }
}

void TOptionsMenuDialogController::chooseFileAndExportMinimap()
{
    const QString Path =
        m_pFileDialogs->getSaveFileName(qtTrId("optionsmenu_export_minimap"), qtTrId("optionsmenu_archive_filter"));
    if (!Path.isEmpty())
    {
        requestExportMinimap(QUrl::fromLocalFile(Path).toString());
    }
}

void TOptionsMenuDialogController::requestExportAllOptions(QString OutputFilename)
{
    if (!m_pClientOptions || !m_pFileSystemHelper)
    {
        return;
    }
    try
    {
        const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
        // Saves the options without the login e-mail address, which is set back however it ends.
        norva::config::exportOptionsBackup(*m_pClientOptions, pConfiguration.get(), *m_pFileSystemHelper,
                                           QUrl(OutputFilename).toLocalFile());
        showResult(qtTrId("optionsmenu_file_export_success_caption"), qtTrId("optionsmenu_file_export_success_text"));
    }
    catch (const std::runtime_error& Error)
    {
        showResult(qtTrId("optionsmenu_file_export_error_caption"), QString::fromStdString(Error.what()));
    }
}

void TOptionsMenuDialogController::requestExportMinimap(QString OutputFilename)
{
    if (!m_pFileSystemHelper)
    {
        return;
    }
    try
    {
        if (m_pMinimapTileStorage)
        {
            m_pMinimapTileStorage->saveAllTilesToDisk();
        }
        // The tiles are written off the GUI thread: the archive takes them once they are on disk.
        if (m_pMinimapDiskIO)
        {
            m_pMinimapDiskIO->waitForPendingOperations();
        }
        norva::config::writeConfigBackup(m_pFileSystemHelper->getFileSystemHelper(),
                                         norva::config::collectMinimapBackupFiles(*m_pFileSystemHelper),
                                         QUrl(OutputFilename).toLocalFile());
        showResult(qtTrId("optionsmenu_file_export_success_caption"), qtTrId("optionsmenu_file_export_success_text"));
    }
    catch (const std::runtime_error& Error)
    {
        showResult(qtTrId("optionsmenu_file_export_error_caption"), QString::fromStdString(Error.what()));
    }
}

void TOptionsMenuDialogController::requestImportAllOptions(QString InputFilename)
{
    m_PendingImportFile = InputFilename;
    m_pImportConfirmationDialog->showDialog(qtTrId("optionsmenu_confirm_options_import_caption"),
                                            qtTrId("optionsmenu_confirm_options_import_text"), norva::contracts::createOkCancelButtons());
}

void TOptionsMenuDialogController::importPendingOptionsArchive()
{
    if (!m_pFileSystemHelper)
    {
        return;
    }
    using norva::shared::EDirectory;
    const QString ArchivePath = QUrl(m_PendingImportFile).toLocalFile();
    bool HasMinimap = false;
    bool HasOptions = false;
    try
    {
        // The options and character files go to the configuration's folder, the minimap files to
        // the minimap's; in an ordinary installation both are the installation's base folder.
        const QString OptionsBase = m_pFileSystemHelper->getDirectoryBasePath(EDirectory::Conf);
        const QString MinimapBase = m_pFileSystemHelper->getDirectoryBasePath(EDirectory::Minimap);
        const QString Conf = QStringLiteral("conf");
        const QString CharacterData = QStringLiteral("characterdata");
        const QString Minimap = QStringLiteral("minimap");
        std::vector<std::pair<std::vector<QString>, QString>> Restores;
        if (QDir(OptionsBase) == QDir(MinimapBase))
        {
            Restores.push_back({{Conf, CharacterData, Minimap}, OptionsBase});
        }
        else
        {
            Restores.push_back({{Conf, CharacterData}, OptionsBase});
            Restores.push_back({{Minimap}, MinimapBase});
        }
        for (const auto& [Folders, Base] : Restores)
        {
            const norva::config::TConfigBackupReader Reader(m_pFileSystemHelper->getFileSystemHelper(), ArchivePath,
                                                            Folders);
            Reader.restore(QDir(Base));
            for (const auto& Entry : Reader.entries())
            {
                const QString Name = QString::fromStdString(Entry.at("name"));
                HasMinimap = HasMinimap || Name.contains(Minimap);
                HasOptions = HasOptions || Name.contains(Conf) || Name.contains(CharacterData);
            }
        }
    }
    catch (const std::runtime_error& Error)
    {
        showResult(qtTrId("optionsmenu_file_import_error_caption"), QString::fromStdString(Error.what()));
        return;
    }
    if (HasMinimap)
    {
        if (m_pMinimapDiskIO)
        {
            m_pMinimapDiskIO->startLoadingMarkers();
        }
        if (m_pMinimapTileStorage)
        {
            emit m_pMinimapTileStorage->reloadVisibleMinimap();
        }
    }
    if (HasOptions && m_pClientOptions)
    {
        const bool VSync = m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled);
        const int Renderer = m_pClientOptions->getRendererIndex();
        m_pClientOptions->loadFromJsonFile();
        loadAllPages();
        if (m_pGameSession)
        {
            const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
            const auto pCreatures = m_pGameSession->getCreatureStorage();
            if (pConfiguration && pCreatures)
            {
                pConfiguration->loadCharacterConfiguration(pCreatures->getPlayerId());
            }
        }
        if (VSync == m_pClientOptions->getBoolOption(EClientOption::vSyncEnabled) &&
            Renderer == m_pClientOptions->getRendererIndex())
        {
            showResult(qtTrId("optionsmenu_file_import_success_caption"),
                       qtTrId("optionsmenu_file_import_success_text"));
        }
        else
        {
            showResult(qtTrId("optionsmenu_file_import_info_caption"), qtTrId("optionsmenu_file_import_info_text"));
        }
    }
}

void TOptionsMenuDialogController::openScreenshotDirectory()
{
    if (m_pFileSystemHelper)
    {
        m_pFileDialogs->openDirectoryInFileBrowser(m_pFileSystemHelper->getScreenshotsDirectory());
    }
}

void TOptionsMenuDialogController::resetCurrentPageToDefault()
{
    if (m_DialogCategory == Basic)
    {
        resetBasicCategory();
        return;
    }
    if (isHotkeysCategory(m_DialogCategory))
    {
        if (auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys))
        {
            pHotkeys->resetHotkeysToDefaults();
        }
        return;
    }
    bool Found = false;
    const EPage Page = pageOfCategory(m_DialogCategory, Found);
    if (Found)
    {
        loadPage(Page, defaultOptions());
    }
}

void TOptionsMenuDialogController::resetAllOptionsToDefault()
{
    for (const EPage Page : ResetAllOrder)
    {
        loadPage(Page, defaultOptions());
    }
}

void TOptionsMenuDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    if (pGameAction->getType() == norva::input::GameActionType::OpenOptionsMenuDialog)
    {
        const auto* pOpen = dynamic_cast<const norva::input::TGameActionOpenOptionsMenuDialog*>(pGameAction.get());
        const bool Advanced = getShowAdvancedOptions();
        // Without a hotkeys page the menu opens where it opens without the flag.
        if (pOpen != nullptr && pOpen->isShowHotkeys() && hotkeyOptions() != nullptr)
        {
            setDialogCategory(Advanced ? CustomHotkeys : DefaultHotkeys);
        }
        else
        {
            setDialogCategory(Advanced ? Controls : Basic);
        }
        loadAllPages();
        createQml();
        show();
    }
    else if (pGameAction->getType() == norva::input::GameActionType::TargetSelectionFinished)
    {
        if (m_HiddenForTargetSelection && getDialogItem() != nullptr && !getDialogItem()->isVisible())
        {
            show();
            m_HiddenForTargetSelection = false;
        }
    }
    // The hotkeys page hands it to its assign-object dialog.
    if (auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys))
    {
        pHotkeys->handleGameAction(pGameAction);
    }
}

void TOptionsMenuDialogController::processAndPublishGameActions(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == norva::input::GameActionType::StartTargetSelection)
    {
        hide();
        m_HiddenForTargetSelection = true;
    }
    emit publishGameAction(std::move(pGameAction));
}

void TOptionsMenuDialogController::onControlOptionsChanged()
{
    // The hotkeys page keeps its own copies of the rotation keys; they follow the controls page.
    auto* pHotkeys = typedPage<norva::gamewindow::THotkeysQMLOptionsPage>(m_Pages, TOptionsMenuPages::Hotkeys);
    auto* pControls = typedPage<norva::config::TControlsQMLOptionsPage>(m_Pages, TOptionsMenuPages::Controls);
    if (pHotkeys != nullptr && pControls != nullptr)
    {
        pHotkeys->setRotationModifiers(pControls->rotateWithAlt(), pControls->rotateWithShift(),
                                       pControls->rotateWithCtrl());
    }
}

void TOptionsMenuDialogController::loadAllPages()
{
    if (!m_pClientOptions)
    {
        return;
    }
    for (const EPage Page : LoadOrder)
    {
        loadPage(Page, *m_pClientOptions);
    }
}

void TOptionsMenuDialogController::loadPage(EPage Page, const norva::config::TClientOptions& Options) const
{
    if (auto* pPage = m_Pages.get(Page))
    {
        pPage->loadFromClientOptions(Options);
    }
}

void TOptionsMenuDialogController::resetBasicCategory()
{
    const TClientOptions& Defaults = defaultOptions();
    if (auto* pControls = typedPage<norva::config::TControlsQMLOptionsPage>(m_Pages, TOptionsMenuPages::Controls))
    {
        // The rows the defaults stand at in the page's lists.
        norva::config::TControlsQMLOptionsPage DefaultControls;
        DefaultControls.loadFromClientOptions(Defaults);
        if (pControls->controlSchemeIndex() != DefaultControls.controlSchemeIndex())
        {
            pControls->setControlSchemeIndex(DefaultControls.controlSchemeIndex());
            emit pControls->changed();
        }
        if (pControls->lootSchemeIndex() != DefaultControls.lootSchemeIndex())
        {
            pControls->setLootSchemeIndex(DefaultControls.lootSchemeIndex());
            emit pControls->changed();
        }
    }
    if (QObject* pGameplay = gameplayOptions())
    {
        setPageValue(pGameplay, "allowAllToInspectPlayer",
                     Defaults.getBoolOption(EClientOption::inspectPlayerAllowAllEnabled));
        setPageValue(pGameplay, "autoChaseOff", !Defaults.getBoolOption(EClientOption::autoChaseEnabled));
        setPageValue(pGameplay, "quickLootAllCorpsesOnCoordinate",
                     Defaults.getBoolOption(EClientOption::quickLootAllCorpsesOnCoordinateEnabled));
        emitPageChanged(pGameplay);
    }
    if (QObject* pHud = hudOptions())
    {
        setPageValue(pHud, "playerHudBarStyle", Defaults.getBoolOption(EClientOption::playerHudBarStyle));
        emitPageChanged(pHud);
    }
    if (QObject* pActionBars = actionBarsOptions())
    {
        const struct
        {
            const char* property;
            EClientOption option;
        } Bars[] = {
            {"showBottomActionBar1", EClientOption::actionBarShowBottom1},
            {"showBottomActionBar2", EClientOption::actionBarShowBottom2},
            {"showBottomActionBar3", EClientOption::actionBarShowBottom3},
            {"showBottomActionBars", EClientOption::actionBarsShowBottom},
            {"showLeftActionBar1", EClientOption::actionBarShowLeft1},
            {"showLeftActionBar2", EClientOption::actionBarShowLeft2},
            {"showLeftActionBar3", EClientOption::actionBarShowLeft3},
            {"showLeftActionBars", EClientOption::actionBarsShowLeft},
            {"showRightActionBar1", EClientOption::actionBarShowRight1},
            {"showRightActionBar2", EClientOption::actionBarShowRight2},
            {"showRightActionBar3", EClientOption::actionBarShowRight3},
            {"showRightActionBars", EClientOption::actionBarsShowRight},
        };
        for (const auto& Bar : Bars)
        {
            setPageValue(pActionBars, Bar.property, Defaults.getBoolOption(Bar.option));
        }
        emitPageChanged(pActionBars);
    }
    if (auto* pGraphics = typedPage<norva::config::TGraphicsQMLOptionsPage>(m_Pages, TOptionsMenuPages::Graphics))
    {
        norva::config::TGraphicsQMLOptionsPage DefaultGraphics;
        DefaultGraphics.loadFromClientOptions(Defaults);
        setPageValue(pGraphics, "borderlessWindow", Defaults.getClientWindowOptions().isBorderless);
        pGraphics->setAntialiasingModeIndex(DefaultGraphics.antialiasingModeIndex());
        emit pGraphics->changed();
    }
}

const norva::config::TClientOptions& TOptionsMenuDialogController::defaultOptions()
{
    if (!m_pDefaultOptions)
    {
        m_pDefaultOptions = std::make_unique<TClientOptions>();
    }
    return *m_pDefaultOptions;
}

void TOptionsMenuDialogController::showResult(const QString& Caption, const QString& Text)
{
    m_pResultDialog->showDialog(Caption, Text, norva::contracts::createOkButtons());
}

} // namespace norva::gamewindow

#include "moc_optionsmenudialogcontroller.cpp"
