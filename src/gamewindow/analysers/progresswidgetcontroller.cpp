#include "gamewindow/analysers/progresswidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/analysers/analyserlocale.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/premiumstoreaction.h"
#include "shared/timeformatting.h"

#include <QLocale>
#include <QQuickItem>
#include <QUrl>
#include <QVector2D>

#include <algorithm>
#include <cmath>

using norva::contracts::buildLargeValueSearchText;
using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;
using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

} // namespace

qint64 experienceMissingForLevel(int Level, qint64 Experience)
{
    const auto L = static_cast<qint64>(static_cast<quint16>(Level));
    const qint64 Needed = 100 * ((((L - 6) * L + 17) * L - 12) / 6);
    return Needed > Experience ? Needed - Experience : 0;
}

TProgressWidgetController::TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pGaugeTargetDialog(std::make_shared<norva::contracts::TGenericEnterTextDialogController>(
          qtTrId("progress_gaugetarget_caption"), qtTrId("progress_gaugetarget_description"), 9, pQmlEngine,
          pGameWindowQuickItem))
{
    m_pGaugeTargetDialog->setIntOnly(true);
    m_DialogConnections.add(connect(m_pGaugeTargetDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
                                    &TProgressWidgetController::onXPGaugeTargetValueSelected));
    for (int X = -GraphPoints; X < 0; ++X)
    {
        m_XpHistory.append(QVariant::fromValue(QVector2D(static_cast<float>(X), 0.0F)));
    }
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TProgressWidgetController::~TProgressWidgetController()
{
    m_pGaugeTargetDialog->close();
    m_DialogConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
}

void TProgressWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pGaugeTargetDialog->close();
    m_SessionConnections.disconnectAll();
    m_pProgressStorage.reset();
    m_pClock.reset();
    m_pPlayerData.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    m_pProgressStorage = m_SessionParts.get<norva::cyclopedia::TProgressStorage>();
    m_pClock = m_pGameSession->getClockService();
    m_pPlayerData = m_pGameSession->getPlayerData();
    if (pConfiguration)
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
        m_SessionConnections.add(connect(
            pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TProgressWidgetController::optionsChanged));
    }
    if (m_pProgressStorage)
    {
        auto* pStorage = m_pProgressStorage.get();
        m_SessionConnections.add(connect(pStorage, &norva::cyclopedia::TProgressStorage::experienceDataChanged, this,
                                         &TProgressWidgetController::onExperienceInProgressStorageChanged));
        m_SessionConnections.add(connect(pStorage, &norva::cyclopedia::TProgressStorage::experienceDataReset, this,
                                         &TProgressWidgetController::updateXPGraphData));
        m_SessionConnections.add(connect(pStorage,
                                         &norva::cyclopedia::TProgressStorage::configurationChangedFromUserInput, this,
                                         &TProgressWidgetController::optionsChanged));
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::progressAnalyserWidgetOptionsChanged, this,
                                         &TProgressWidgetController::onWidgetOptionsChanged));
    }
    emit optionsChanged();
    onWidgetOptionsChanged();
    onExperienceInProgressStorageChanged();
}

void TProgressWidgetController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_PremiumTime.follow(pPremiumTimeStorage, this, [this] { emit optionsChanged(); });
}

bool TProgressWidgetController::isPremium() const
{
    return m_PremiumTime.storage() && m_PremiumTime.storage()->hasPremium();
}

bool TProgressWidgetController::isGaugeVisible() const
{
    return m_pProgressStorage && m_pProgressStorage->getDesiredExperienceGaugeVisible() && isPremium();
}

bool TProgressWidgetController::isGraphVisible() const
{
    return m_pProgressStorage && m_pProgressStorage->getDesiredXPGraphVisible() && isPremium();
}

double TProgressWidgetController::getXpGaugeTargetValue() const
{
    return m_pProgressStorage ? m_pProgressStorage->getExperienceGaugeTargetValue() * 60 * 60 : 0.0;
}

QString TProgressWidgetController::getXpGaugeTargetValueString() const
{
    if (!m_pProgressStorage)
    {
        return QString();
    }
    return analyserEnglishLocale().toString(m_pProgressStorage->getExperienceGaugeTargetValue() * 3600, 'f', 0);
}

bool TProgressWidgetController::getShowBaseXp() const
{
    return m_pProgressStorage && m_pProgressStorage->getShowBaseXp();
}

double TProgressWidgetController::weightedRatePerSecond() const
{
    // The running second is not complete: the window ends one second before the series' end.
    return m_pProgressStorage ? m_pProgressStorage->getActualExperienceTracker()->weightedRatePerSecond(1) : 0.0;
}

double TProgressWidgetController::getXpGaugeValue() const
{
    return weightedRatePerSecond() * 60 * 60;
}

QString TProgressWidgetController::getAccumulatedXpString() const
{
    return m_pProgressStorage ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                    m_pProgressStorage->getActualExperienceTracker()->getAccumulatedExperience(), false)
                              : QStringLiteral("0");
}

QString TProgressWidgetController::getXpPerHourString() const
{
    return m_pProgressStorage
               ? buildLargeValueSearchText(m_pProgressStorage->getActualExperienceTracker()->experiencePerHour())
               : QStringLiteral("0");
}

QString TProgressWidgetController::getBaseAccumulatedXpString() const
{
    return m_pProgressStorage ? formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                    m_pProgressStorage->getBaseExperienceTracker()->getAccumulatedExperience(), false)
                              : QStringLiteral("0");
}

QString TProgressWidgetController::getBaseXpPerHourString() const
{
    return m_pProgressStorage
               ? buildLargeValueSearchText(m_pProgressStorage->getBaseExperienceTracker()->experiencePerHour())
               : QStringLiteral("0");
}

QString TProgressWidgetController::getExperiencePointsNeededForNextLevel() const
{
    if (!m_pProgressStorage || !m_pPlayerData)
    {
        return QStringLiteral("0");
    }
    return analyserEnglishLocale().toString(
        experienceMissingForLevel(m_pPlayerData->getLevel() + 1, static_cast<qint64>(m_pPlayerData->getExperience())));
}

double TProgressWidgetController::getPlayerLevelProgress() const
{
    if (!m_pProgressStorage || !m_pPlayerData)
    {
        return 0.0;
    }
    // A percentage above 100 from the server would overfill the bar.
    return std::min(100, static_cast<int>(m_pPlayerData->getLevelPercent())) / 100.0;
}

QString TProgressWidgetController::getTimeToNextLevel() const
{
    const QString None = QStringLiteral("-");
    if (!m_pProgressStorage)
    {
        return None;
    }
    const double PerMinute = weightedRatePerSecond() * 60;
    if (!(PerMinute > 0) || !std::isfinite(PerMinute))
    {
        return None;
    }
    const qint64 Missing = m_pPlayerData
                               ? experienceMissingForLevel(m_pPlayerData->getLevel() + 1,
                                                           static_cast<qint64>(m_pPlayerData->getExperience()))
                               : 0;
    const double Minutes = std::floor(static_cast<double>(Missing) / PerMinute);
    if (Minutes > static_cast<double>(LongestEstimateMinutes))
    {
        return None;
    }
    return ::shared::formatHoursAndMinutesShort(static_cast<qint32>(Minutes));
}

void TProgressWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const norva::config::TWidgetOptions& Options = m_pSidebarOptions->getProgressAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    emit optionsChanged();
    onExperienceInProgressStorageChanged();
}

void TProgressWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setProgressAnalyserWidgetOptions(Options);
}

void TProgressWidgetController::onExperienceInProgressStorageChanged()
{
    if (!m_pClock)
    {
        return;
    }
    const ::shared::TMilliseconds Now = m_pClock->elapsedMilliseconds();
    if (Now - m_LastTextsAnnouncement >= TextsPeriod)
    {
        m_LastTextsAnnouncement = Now;
        emit experienceDataChangedForTexts();
    }
    if (Now - m_LastGaugeAnnouncement >= GaugePeriod)
    {
        m_LastGaugeAnnouncement = Now;
        emit experienceDataChangedForGauge();
    }
    if (Now - m_LastGraphAnnouncement >= GraphPeriod)
    {
        m_LastGraphAnnouncement = Now;
        recomputeGraph();
        emit experienceDataChangedForGraph();
    }
}

void TProgressWidgetController::recomputeGraph()
{
    if (m_pProgressStorage)
    {
        m_pProgressStorage->computeGraphValues(m_XpHistory, m_XpGraphMaxY);
    }
}

void TProgressWidgetController::updateXPGraphData()
{
    recomputeGraph();
    emit experienceDataChangedForGraph();
}

void TProgressWidgetController::onXPGaugeTargetValueSelected(QString GaugeTargetString)
{
    bool Converted = false;
    const double Value = GaugeTargetString.toDouble(&Converted);
    // "inf" and "nan" convert too; neither is a target.
    if (!Converted || !std::isfinite(Value) || !m_pProgressStorage)
    {
        return;
    }
    m_pProgressStorage->setExperienceGaugeTargetValue(std::max(Value, 1.0) / 3600);
    emit optionsChanged();
}

void TProgressWidgetController::openGaugeTargetDialog()
{
    const double Target = m_pProgressStorage ? m_pProgressStorage->getExperienceGaugeTargetValue() : 0.0;
    m_pGaugeTargetDialog->setIntOnly(true);
    m_pGaugeTargetDialog->showDialog(QString::number(Target * 60 * 60, 'g', 6));
    if (QQuickItem* pItem = m_pGaugeTargetDialog->getDialogItem())
    {
        pItem->setProperty("intOnly", true);
    }
}

void TProgressWidgetController::appendXPGaugeContextMenuEntries()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    const bool Premium = isPremium();
    if (Premium)
    {
        connect(pMenu->addEntry(qtTrId("progress_set_gauge_target")), &TContextMenuEntryItem::triggered, this,
                &TProgressWidgetController::openGaugeTargetDialog);
    }
    addPremiumToggleEntry(*pMenu, "progress_show_gauge", isGaugeVisible(),
                          &norva::cyclopedia::TProgressStorage::setDesiredExperienceGaugeVisible);
}

void TProgressWidgetController::appendXPGraphContextMenuEntries()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    addPremiumToggleEntry(*pMenu, "progress_show_graph", isGraphVisible(),
                          &norva::cyclopedia::TProgressStorage::setDesiredXPGraphVisible);
}

void TProgressWidgetController::addPremiumToggleEntry(TContextMenuController& Menu, const char* Id, bool Checked,
                                                      TFlagSetter Setter)
{
    // Without premium status the entry carries the premium hint, and switching it opens the store
    // instead.
    TContextMenuEntryItem* pShow =
        Menu.addEntry(qtTrId(Id), isPremium() ? QString() : qtTrId("context_premium_feature"));
    pShow->setCheckable(true);
    pShow->setChecked(Checked);
    connect(pShow, &TContextMenuEntryItem::toggled, this,
            [this, Setter](bool Visible)
            {
                if (!isPremium())
                {
                    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
                    return;
                }
                if (m_pProgressStorage)
                {
                    (m_pProgressStorage.get()->*Setter)(Visible);
                }
            });
}

void TProgressWidgetController::onShowContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("progress_reset")), &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (m_pProgressStorage)
                {
                    m_pProgressStorage->reset();
                }
            });
    pMenu->addSeparator();
    TContextMenuEntryItem* pBase = pMenu->addEntry(qtTrId("progress_show_base_xp"));
    pBase->setCheckable(true);
    pBase->setChecked(getShowBaseXp());
    connect(pBase, &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (m_pProgressStorage)
                {
                    m_pProgressStorage->setShowBaseXp(!m_pProgressStorage->getShowBaseXp());
                }
            });
    pMenu->addSeparator();
    appendXPGaugeContextMenuEntries();
    appendXPGraphContextMenuEntries();
    pMenu->showAtMousePosition();
}

void TProgressWidgetController::onShowXPGaugeContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    appendXPGaugeContextMenuEntries();
    pMenu->showAtMousePosition();
}

void TProgressWidgetController::onShowXPGraphContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    appendXPGraphContextMenuEntries();
    pMenu->showAtMousePosition();
}

} // namespace norva::gamewindow

#include "moc_progresswidgetcontroller.cpp"
