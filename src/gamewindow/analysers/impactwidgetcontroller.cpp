#include "gamewindow/analysers/impactwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/impactstorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/premiumstoreaction.h"
#include "shared/numerichelpers.h"
#include "store/storeopenparameters.h"

#include <QQuickItem>
#include <QUrl>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <limits>

using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;
using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

// The graph points of 60 storage values, oldest first; a missing value counts as 0.
QVariantList impactGraphPoints(const std::vector<double>& Values, bool SessionValues, double& MaxY)
{
    QVariantList Points;
    const float Step = float(SessionValues ? 60 : 4) / 60.0f;
    double Largest = 0.0;
    for (int Index = 0; Index < 60; ++Index)
    {
        double Value = std::size_t(Index) < Values.size() ? Values[std::size_t(Index)] : 0.0;
        if (!std::isfinite(Value))
        {
            Value = 0.0;
        }
        Points.append(QVariant::fromValue(QVector2D(float(Index - 60) * Step, float(Value))));
        Largest = std::max(Largest, Value);
    }
    MaxY = ::shared::adjustChartAxisMaximum(MaxY, Largest);
    return Points;
}

} // namespace

TImpactWidgetController::TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    m_pDpsTargetDialog = std::make_shared<norva::contracts::TGenericEnterTextDialogController>(
        qtTrId("impact_dps_target_input_caption"), qtTrId("impact_dps_target_input_description"), TargetInputLength,
        pQmlEngine, pGameWindowQuickItem);
    m_pHpsTargetDialog = std::make_shared<norva::contracts::TGenericEnterTextDialogController>(
        qtTrId("impact_hps_target_input_caption"), qtTrId("impact_hps_target_input_description"), TargetInputLength,
        pQmlEngine, pGameWindowQuickItem);
    m_pDpsTargetDialog->setIntOnly(true);
    m_pHpsTargetDialog->setIntOnly(true);
    m_DialogConnections.add(connect(m_pDpsTargetDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
                                    &TImpactWidgetController::onDpsTargetValueSelected));
    m_DialogConnections.add(connect(m_pHpsTargetDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
                                    &TImpactWidgetController::onHpsTargetValueSelected));
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TImpactWidgetController::~TImpactWidgetController()
{
    m_pDpsTargetDialog->close();
    m_pHpsTargetDialog->close();
    m_DialogConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
}

void TImpactWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pDpsTargetDialog->close();
    m_pHpsTargetDialog->close();
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (m_pGameSession)
    {
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        m_pStorage = m_SessionParts.get<norva::cyclopedia::TImpactStorage>();
        if (pConfiguration)
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
            m_SessionConnections.add(connect(
                pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TImpactWidgetController::optionsChanged));
            // The all-time highs are kept with the character: a character loaded after the widget
            // opened brings its own.
            m_SessionConnections.add(connect(
                pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TImpactWidgetController::allTimeValuesChanged));
        }
        if (m_pStorage)
        {
            using norva::cyclopedia::TImpactStorage;
            auto* pStorage = m_pStorage.get();
            m_SessionConnections.add(connect(pStorage, &TImpactStorage::damageDataChanged, this,
                                             &TImpactWidgetController::onDamageValuesChanged));
            m_SessionConnections.add(connect(pStorage, &TImpactStorage::healingDataChanged, this,
                                             &TImpactWidgetController::healingValuesChanged));
            m_SessionConnections.add(connect(pStorage, &TImpactStorage::sessionLengthChanged, this,
                                             &TImpactWidgetController::sessionLengthChanged));
            m_SessionConnections.add(connect(pStorage, &TImpactStorage::configurationChangedFromUserInput, this,
                                             &TImpactWidgetController::optionsChanged));
            m_SessionConnections.add(connect(pStorage, &TImpactStorage::graphValuesChanged, this,
                                             &TImpactWidgetController::onGraphValuesChanged));
            m_SessionConnections.add(connect(pStorage, &TImpactStorage::allTimeMaxChanged, this,
                                             &TImpactWidgetController::allTimeValuesChanged));
        }
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::impactAnalyserWidgetOptionsChanged, this,
                                             &TImpactWidgetController::onWidgetOptionsChanged));
        }
        onWidgetOptionsChanged();
    }
    // The types list shows the new session's figures at once, not only after its next change.
    onDamageValuesChanged();
    emit healingValuesChanged();
    emit sessionLengthChanged();
    emit optionsChanged();
    emit allTimeValuesChanged();
    onGraphValuesChanged();
}

void TImpactWidgetController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_PremiumTime.follow(pPremiumTimeStorage, this, [this] { emit optionsChanged(); });
}

bool TImpactWidgetController::hasPremium() const
{
    return m_PremiumTime.storage() && m_PremiumTime.storage()->hasPremium();
}

QString TImpactWidgetController::amountText(double Value)
{
    std::uint32_t Amount = 0;
    if (std::isfinite(Value) && Value > 0.0)
    {
        const double Rounded = std::ceil(Value);
        Amount = Rounded >= double(std::numeric_limits<std::uint32_t>::max())
                     ? std::numeric_limits<std::uint32_t>::max()
                     : std::uint32_t(Rounded);
    }
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(Amount);
}

bool TImpactWidgetController::getShowSessionValues() const
{
    return m_pStorage && m_pStorage->getShowSessionValues();
}

QString TImpactWidgetController::getDamageSumString() const
{
    return amountText(m_pStorage ? double(m_pStorage->getSessionDamage()) : 0.0);
}

QString TImpactWidgetController::getMaxDpsString() const
{
    if (!m_pStorage)
    {
        return amountText(0.0);
    }
    return amountText(getShowSessionValues() ? m_pStorage->getMaxSessionDamagePerSecond()
                                             : m_pStorage->getMaxRecentDamagePerSecond());
}

double TImpactWidgetController::getDamagePerSecond() const
{
    if (!m_pStorage)
    {
        return 0.0;
    }
    const double Value =
        getShowSessionValues() ? m_pStorage->getSessionDamagePerSecond() : m_pStorage->getRecentDamagePerSecond();
    return std::isfinite(Value) ? Value : 0.0;
}

QString TImpactWidgetController::getDpsString() const
{
    return amountText(getDamagePerSecond());
}

bool TImpactWidgetController::isDpsGaugeVisible() const
{
    return m_pStorage && m_pStorage->getDesiredDpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::getDpsTargetValue() const
{
    return m_pStorage ? m_pStorage->getDpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::getDpsTargetValueString() const
{
    return amountText(getDpsTargetValue());
}

bool TImpactWidgetController::isDpsGraphVisible() const
{
    return m_pStorage && m_pStorage->getDesiredDpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::getDamageAllTimeMaxString() const
{
    return amountText(m_pStorage ? double(m_pStorage->getAllTimeMaxDamage()) : 0.0);
}

bool TImpactWidgetController::isDamageTypesVisible() const
{
    return m_pStorage && m_pStorage->getDesiredDamageTypesVisible();
}

QString TImpactWidgetController::getHealingSumString() const
{
    return amountText(m_pStorage ? double(m_pStorage->getSessionHealing()) : 0.0);
}

QString TImpactWidgetController::getMaxHpsString() const
{
    if (!m_pStorage)
    {
        return amountText(0.0);
    }
    return amountText(getShowSessionValues() ? m_pStorage->getMaxSessionHealingPerSecond()
                                             : m_pStorage->getMaxRecentHealingPerSecond());
}

double TImpactWidgetController::getHealingPerSecond() const
{
    if (!m_pStorage)
    {
        return 0.0;
    }
    const double Value =
        getShowSessionValues() ? m_pStorage->getSessionHealingPerSecond() : m_pStorage->getRecentHealingPerSecond();
    return std::isfinite(Value) ? Value : 0.0;
}

QString TImpactWidgetController::getHpsString() const
{
    return amountText(getHealingPerSecond());
}

bool TImpactWidgetController::isHpsGaugeVisible() const
{
    return m_pStorage && m_pStorage->getDesiredHpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::getHpsTargetValue() const
{
    return m_pStorage ? m_pStorage->getHpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::getHpsTargetValueString() const
{
    return amountText(getHpsTargetValue());
}

bool TImpactWidgetController::isHpsGraphVisible() const
{
    return m_pStorage && m_pStorage->getDesiredHpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::getHealingAllTimeMaxString() const
{
    return amountText(m_pStorage ? double(m_pStorage->getAllTimeMaxHealing()) : 0.0);
}

void TImpactWidgetController::publishStorePrompt()
{
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

void TImpactWidgetController::setPremiumFlag(TFlagSetter Setter, bool Visible)
{
    if (hasPremium() && m_pStorage)
    {
        (m_pStorage.get()->*Setter)(Visible);
        return;
    }
    publishStorePrompt();
}

void TImpactWidgetController::setDesiredIsDpsGaugeVisible(bool Visible)
{
    setPremiumFlag(&norva::cyclopedia::TImpactStorage::setDesiredDpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGaugeVisible(bool Visible)
{
    setPremiumFlag(&norva::cyclopedia::TImpactStorage::setDesiredHpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsDpsGraphVisible(bool Visible)
{
    setPremiumFlag(&norva::cyclopedia::TImpactStorage::setDesiredDpsGraphVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGraphVisible(bool Visible)
{
    setPremiumFlag(&norva::cyclopedia::TImpactStorage::setDesiredHpsGraphVisible, Visible);
}

bool TImpactWidgetController::parseTarget(const QString& Text, double& Target) const
{
    bool Ok = false;
    const int Value = Text.toInt(&Ok, 10);
    if (!Ok || !m_pGameSession || !m_pStorage)
    {
        return false;
    }
    Target = double(std::max(Value, 0));
    return true;
}

void TImpactWidgetController::onDpsTargetValueSelected(QString DpsTargetString)
{
    double Target = 0.0;
    if (parseTarget(DpsTargetString, Target))
    {
        m_pStorage->setDpsGaugeTargetValue(Target);
    }
}

void TImpactWidgetController::onHpsTargetValueSelected(QString HpsTargetString)
{
    double Target = 0.0;
    if (parseTarget(HpsTargetString, Target))
    {
        m_pStorage->setHpsGaugeTargetValue(Target);
    }
}

void TImpactWidgetController::showTargetDialog(norva::contracts::TGenericEnterTextDialogController& Dialog, double Target)
{
    std::uint32_t Shown = 0;
    if (std::isfinite(Target) && Target > 0.0)
    {
        Shown = Target >= double(std::numeric_limits<std::uint32_t>::max()) ? std::numeric_limits<std::uint32_t>::max()
                                                                            : std::uint32_t(Target);
    }
    Dialog.showDialog(QString::number(Shown));
}

void TImpactWidgetController::showDpsTargetSelectionDialog()
{
    showTargetDialog(*m_pDpsTargetDialog, getDpsTargetValue());
}

void TImpactWidgetController::showHpsTargetSelectionDialog()
{
    showTargetDialog(*m_pHpsTargetDialog, getHpsTargetValue());
}

TContextMenuController* TImpactWidgetController::startMenu()
{
    TContextMenuController* pMenu = TContextMenuController::getInstance();
    if (pMenu)
    {
        pMenu->clearEntries();
        emit pMenu->entriesChanged();
    }
    return pMenu;
}

void TImpactWidgetController::addPremiumCheckEntry(TContextMenuController& Menu, const char* Id, bool Checked,
                                                   TFlagSetter Setter)
{
    const bool Premium = hasPremium();
    TContextMenuEntryItem* pEntry = Menu.addEntry(qtTrId(Id), Premium ? QString() : qtTrId("context_premium_feature"));
    pEntry->setCheckable(true);
    pEntry->setChecked(Checked && Premium);
    connect(pEntry, &TContextMenuEntryItem::toggled, this,
            [this, Setter](bool Visible) { setPremiumFlag(Setter, Visible); });
}

void TImpactWidgetController::addGaugeGroup(TContextMenuController& Menu, bool Damage)
{
    using norva::cyclopedia::TImpactStorage;
    if (hasPremium())
    {
        connect(Menu.addEntry(qtTrId(Damage ? "impact_set_dps_target" : "impact_set_hps_target")),
                &TContextMenuEntryItem::triggered, this,
                Damage ? &TImpactWidgetController::showDpsTargetSelectionDialog
                       : &TImpactWidgetController::showHpsTargetSelectionDialog);
    }
    if (Damage)
    {
        addPremiumCheckEntry(Menu, "impact_show_dps_gauge", m_pStorage && m_pStorage->getDesiredDpsGaugeVisible(),
                             &TImpactStorage::setDesiredDpsGaugeVisible);
    }
    else
    {
        addPremiumCheckEntry(Menu, "impact_show_hps_gauge", m_pStorage && m_pStorage->getDesiredHpsGaugeVisible(),
                             &TImpactStorage::setDesiredHpsGaugeVisible);
    }
}

void TImpactWidgetController::addGraphGroup(TContextMenuController& Menu, bool Damage)
{
    using norva::cyclopedia::TImpactStorage;
    if (Damage)
    {
        addPremiumCheckEntry(Menu, "impact_show_dps_graph", m_pStorage && m_pStorage->getDesiredDpsGraphVisible(),
                             &TImpactStorage::setDesiredDpsGraphVisible);
    }
    else
    {
        addPremiumCheckEntry(Menu, "impact_show_hps_graph", m_pStorage && m_pStorage->getDesiredHpsGraphVisible(),
                             &TImpactStorage::setDesiredHpsGraphVisible);
    }
}

void TImpactWidgetController::onShowContextMenu()
{
    TContextMenuController* pMenu = startMenu();
    if (!pMenu)
    {
        return;
    }
    connect(pMenu->addEntry(qtTrId("impact_reset")), &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (!m_pStorage)
                {
                    return;
                }
                m_DpsGraphMaxY = 1.0;
                m_HpsGraphMaxY = 1.0;
                m_pStorage->reset();
                emit graphValuesChanged();
            });
    connect(pMenu->addEntry(qtTrId("impact_reset_all_time")), &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (m_pStorage)
                {
                    m_pStorage->resetAllTimeMaxima();
                }
            });
    const bool Session = getShowSessionValues();
    connect(pMenu->addEntry(qtTrId(Session ? "impact_show_recent_values" : "impact_show_session_values")),
            &TContextMenuEntryItem::triggered, this,
            [this, Session]
            {
                if (m_pStorage)
                {
                    m_pStorage->setShowSessionValues(!Session);
                }
            });
    pMenu->addSeparator();
    addGaugeGroup(*pMenu, true);
    addGraphGroup(*pMenu, true);
    pMenu->addSeparator();
    TContextMenuEntryItem* pTypes = pMenu->addEntry(qtTrId("impact_show_damage_types"));
    pTypes->setCheckable(true);
    pTypes->setChecked(isDamageTypesVisible());
    connect(pTypes, &TContextMenuEntryItem::toggled, this,
            [this](bool Visible)
            {
                if (m_pStorage)
                {
                    m_pStorage->setDesiredDamageTypesVisible(Visible);
                }
            });
    pMenu->addSeparator();
    addGaugeGroup(*pMenu, false);
    addGraphGroup(*pMenu, false);
    pMenu->showAtMousePosition();
}

void TImpactWidgetController::onShowDpsGaugeContextMenu()
{
    if (TContextMenuController* pMenu = startMenu())
    {
        addGaugeGroup(*pMenu, true);
        pMenu->showAtMousePosition();
    }
}

void TImpactWidgetController::onShowHpsGaugeContextMenu()
{
    if (TContextMenuController* pMenu = startMenu())
    {
        addGaugeGroup(*pMenu, false);
        pMenu->showAtMousePosition();
    }
}

void TImpactWidgetController::onShowDpsGraphContextMenu()
{
    if (TContextMenuController* pMenu = startMenu())
    {
        addGraphGroup(*pMenu, true);
        pMenu->showAtMousePosition();
    }
}

void TImpactWidgetController::onShowHpsGraphContextMenu()
{
    if (TContextMenuController* pMenu = startMenu())
    {
        addGraphGroup(*pMenu, false);
        pMenu->showAtMousePosition();
    }
}

void TImpactWidgetController::onGraphValuesChanged()
{
    if (!m_pStorage)
    {
        m_DpsGraphData.clear();
        m_HpsGraphData.clear();
    }
    else
    {
        const bool Session = getShowSessionValues();
        m_DpsGraphData = impactGraphPoints(m_pStorage->getDamageGraphValues(), Session, m_DpsGraphMaxY);
        m_HpsGraphData = impactGraphPoints(m_pStorage->getHealingGraphValues(), Session, m_HpsGraphMaxY);
    }
    emit graphValuesChanged();
}

void TImpactWidgetController::onDamageValuesChanged()
{
    std::vector<TTypedDamage> Rows;
    if (m_pStorage)
    {
        const bool Session = getShowSessionValues();
        const auto PerType = Session ? m_pStorage->getSessionDamageByType() : m_pStorage->getDamageOfLastHourByType();
        const quint32 Total = Session ? m_pStorage->getSessionDamage() : m_pStorage->getDamageOfLastHour();
        for (int Type = 0; Type < int(PerType.size()); ++Type)
        {
            if (PerType[std::size_t(Type)] != 0)
            {
                Rows.push_back({Type, PerType[std::size_t(Type)], damageFraction(PerType[std::size_t(Type)], Total)});
            }
        }
    }
    m_TypedDamageModel.getModel().setEntries(Rows);
    m_TypedDamageModel.invalidate();
    emit damageValuesChanged();
}

void TImpactWidgetController::saveWidgetOptions()
{
    if (!m_pGameSession || !m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = getContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setImpactAnalyserWidgetOptions(Options);
}

void TImpactWidgetController::onWidgetOptionsChanged()
{
    if (!m_pGameSession || !m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getImpactAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

} // namespace norva::gamewindow

#include "moc_impactwidgetcontroller.cpp"
