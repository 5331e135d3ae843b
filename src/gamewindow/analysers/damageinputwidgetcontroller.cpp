#include "gamewindow/analysers/damageinputwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "cyclopedia/damageinputstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "shared/numerichelpers.h"

#include <QLocale>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVector2D>

#include <algorithm>

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

QString damageInputAmountText(std::uint32_t Value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(uint(Value));
}

// The name a source shows: damage without a named source is listed under one shared name.
QString damageSourceDisplayName(const QString& Name)
{
    return Name.isEmpty() ? qtTrId("damageinput_other_damage_source") : Name;
}

std::vector<TDamageWithType> damageWithTypes(const norva::cyclopedia::TDamageInputStorage::TTypeAmountList& Amounts,
                                             std::uint32_t Total)
{
    std::vector<TDamageWithType> Rows;
    Rows.reserve(Amounts.size());
    for (const auto& [Type, Damage] : Amounts)
    {
        Rows.push_back({Type, Damage, damageFraction(Damage, Total)});
    }
    return Rows;
}

// "  name amount (percent%)" per row of a damage list, or the no-data line for an empty list.
void appendDamageRows(QStringList& Lines, const QAbstractItemModel& Model, int NameRole, int ValueRole, int PercentRole,
                      bool NoDataLine)
{
    if (Model.rowCount() == 0 && NoDataLine)
    {
        Lines << qtTrId("damageinput_nodata");
        return;
    }
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const QModelIndex Index = Model.index(Row, 0);
        Lines << QStringLiteral("  %1 %2 (%3%)")
                     .arg(Index.data(NameRole).toString(), Index.data(ValueRole).toString(),
                          Index.data(PercentRole).toString());
    }
}

} // namespace

TDamageInputWidgetController::TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TDamageInputWidgetController::~TDamageInputWidgetController()
{
    m_SessionConnections.disconnectAll();
}

void TDamageInputWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pStorage.reset();
    m_pSidebarOptions.reset();
    if (!m_pGameSession)
    {
        // The lists and the graph of a session that went away are not shown beside the texts of
        // no session.
        m_DamageTypesModel.getModel().setEntries({});
        m_DamageSourcesModel.getModel().setEntries({});
        m_DamageTypesFromSourceModel.getModel().setEntries({});
        m_GraphPoints.clear();
        if (!m_DetailedDamageSource.isEmpty())
        {
            m_DetailedDamageSource.clear();
            emit detailedDamageSourceChanged();
        }
        emit damageTakenValuesChanged();
        emit damageTakenGraphChanged();
        emit widgetConfigurationChanged();
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    m_pStorage = m_SessionParts.get<norva::cyclopedia::TDamageInputStorage>();
    if (pConfiguration)
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
        m_SessionConnections.add(connect(
            pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TDamageInputWidgetController::widgetConfigurationChanged));
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &norva::config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged, this,
                                         &TDamageInputWidgetController::onWidgetOptionsChanged));
    }
    if (m_pStorage)
    {
        auto* pStorage = m_pStorage.get();
        m_SessionConnections.add(connect(pStorage,
                                         &norva::cyclopedia::TDamageInputStorage::configurationChangedFromUserInput,
                                         this, &TDamageInputWidgetController::widgetConfigurationChanged));
        m_SessionConnections.add(connect(pStorage, &norva::cyclopedia::TDamageInputStorage::damageTakenDataChanged,
                                         this, &TDamageInputWidgetController::onDamageTakenDataChanged));
        m_SessionConnections.add(connect(pStorage, &norva::cyclopedia::TDamageInputStorage::damageTakenGraphChanged,
                                         this, &TDamageInputWidgetController::onDamageTakenGraphChanged));
    }
    onWidgetOptionsChanged();
    onDamageTakenDataChanged();
    onDamageTakenGraphChanged();
    emit widgetConfigurationChanged();
}

bool TDamageInputWidgetController::getShowDamageGraph() const
{
    return m_pStorage && m_pStorage->getShowDamageGraph();
}

bool TDamageInputWidgetController::getShowDamageTypeList() const
{
    return m_pStorage && m_pStorage->getShowDamageTypes();
}

bool TDamageInputWidgetController::getShowDamageSourceList() const
{
    return m_pStorage && m_pStorage->getShowDamageSources();
}

bool TDamageInputWidgetController::getShowSessionValues() const
{
    return m_pStorage && m_pStorage->getShowSessionValues();
}

QString TDamageInputWidgetController::getTotalDamageString() const
{
    if (!m_pStorage)
    {
        return qtTrId("dummy_unknown");
    }
    return damageInputAmountText(m_pStorage->getShowSessionValues() ? m_pStorage->getSessionTotal()
                                                                    : m_pStorage->getRecentTotal());
}

QString TDamageInputWidgetController::getMaxDpsTakenString() const
{
    return m_pStorage ? damageInputAmountText(m_pStorage->getPeakPerSecond()) : qtTrId("dummy_unknown");
}

const std::vector<norva::cyclopedia::TDamageSourceSummary>* TDamageInputWidgetController::chosenSources() const
{
    if (!m_pStorage)
    {
        return nullptr;
    }
    return m_pStorage->getShowSessionValues() ? &m_pStorage->getTopSessionSources() : &m_pStorage->getRecentSources();
}

void TDamageInputWidgetController::onDamageTakenDataChanged()
{
    if (!m_pStorage)
    {
        return;
    }
    const bool Session = m_pStorage->getShowSessionValues();
    const std::uint32_t Total = Session ? m_pStorage->getSessionTotal() : m_pStorage->getRecentTotal();
    m_DamageTypesModel.getModel().setEntries(
        damageWithTypes(Session ? m_pStorage->getSessionTypeTotals() : m_pStorage->getRecentTypeTotals(), Total));

    const auto& Sources = *chosenSources();
    std::vector<TDamageWithSource> SourceRows;
    SourceRows.reserve(Sources.size());
    for (const auto& Source : Sources)
    {
        SourceRows.push_back({damageSourceDisplayName(Source.Name), Source.Total, damageFraction(Source.Total, Total)});
    }
    m_DamageSourcesModel.getModel().setEntries(SourceRows);
    updateDetail(Sources);
    emit damageTakenValuesChanged();
}

void TDamageInputWidgetController::updateDetail(const std::vector<norva::cyclopedia::TDamageSourceSummary>& Sources)
{
    for (const auto& Source : Sources)
    {
        if (damageSourceDisplayName(Source.Name) == m_DetailedDamageSource)
        {
            norva::cyclopedia::TDamageInputStorage::TTypeAmountList Amounts(Source.TypeAmounts.begin(),
                                                                            Source.TypeAmounts.end());
            m_DamageTypesFromSourceModel.getModel().setEntries(damageWithTypes(Amounts, Source.Total));
            return;
        }
    }
    if (!m_DetailedDamageSource.isEmpty())
    {
        m_DetailedDamageSource.clear();
        emit detailedDamageSourceChanged();
    }
    m_DamageTypesFromSourceModel.getModel().setEntries({});
}

void TDamageInputWidgetController::onDamageSourceDetailsRequested(QString DamageSourceName)
{
    if (DamageSourceName == m_DetailedDamageSource)
    {
        DamageSourceName.clear();
    }
    if (!m_pStorage)
    {
        return;
    }
    if (DamageSourceName != m_DetailedDamageSource)
    {
        m_DetailedDamageSource = DamageSourceName;
        emit detailedDamageSourceChanged();
    }
    updateDetail(*chosenSources());
}

void TDamageInputWidgetController::onDamageTakenGraphChanged()
{
    if (!m_pStorage)
    {
        return;
    }
    m_GraphPoints.clear();
    const float Step = float(m_pStorage->getShowSessionValues() ? 60 : 4) / 60.0f;
    const auto& Graph = m_pStorage->getGraph();
    std::uint32_t Largest = 0;
    for (std::size_t Index = 0; Index < Graph.size(); ++Index)
    {
        const float X = float(int(Index) - int(Graph.size())) * Step;
        m_GraphPoints.append(QVariant::fromValue(QVector2D(X, float(Graph[Index]))));
        Largest = std::max(Largest, Graph[Index]);
    }
    m_GraphMaxY = ::shared::adjustChartAxisMaximum(m_GraphMaxY, double(Largest));
    emit damageTakenGraphChanged();
}

QString TDamageInputWidgetController::getCopyText() const
{
    if (!m_pGameSession || !m_pStorage)
    {
        return {};
    }
    QStringList Lines;
    Lines << qtTrId("damageinput_summary_caption");
    Lines << QStringLiteral("%1 %2").arg(qtTrId("damageinput_total"), getTotalDamageString());
    Lines << QStringLiteral("%1 %2").arg(qtTrId("damageinput_maximum"), getMaxDpsTakenString());
    Lines << qtTrId("damageinput_damagetype_caption");
    appendDamageRows(Lines, m_DamageTypesModel, TDamageTypedModel::TypeNameRole,
                     TDamageTypedModel::DamageValueStringRole, TDamageTypedModel::PercentageFromTotalStringRole, true);
    Lines << qtTrId("damageinput_damagesource_caption");
    appendDamageRows(Lines, m_DamageSourcesModel, TDamageSourceModel::SourceNameRole,
                     TDamageSourceModel::DamageValueStringRole, TDamageSourceModel::PercentageFromTotalStringRole,
                     true);
    if (m_DamageTypesFromSourceModel.rowCount() > 0)
    {
        Lines << m_DetailedDamageSource;
        appendDamageRows(Lines, m_DamageTypesFromSourceModel, TDamageTypedModel::TypeNameRole,
                         TDamageTypedModel::DamageValueStringRole, TDamageTypedModel::PercentageFromTotalStringRole,
                         false);
    }
    return Lines.join(QLatin1Char('\n'));
}

void TDamageInputWidgetController::onShowContextMenu()
{
    TContextMenuController* pMenu = TContextMenuController::getInstance();
    if (!pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    emit pMenu->entriesChanged();

    connect(pMenu->addEntry(qtTrId("damageinput_reset")), &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (m_pStorage)
                {
                    m_pStorage->reset();
                }
            });
    const bool Session = getShowSessionValues();
    connect(
        pMenu->addEntry(Session ? qtTrId("damageinput_show_recent_values") : qtTrId("damageinput_show_session_values")),
        &TContextMenuEntryItem::triggered, this,
        [this, Session]
        {
            if (m_pStorage)
            {
                m_pStorage->setShowSessionValues(!Session);
            }
        });
    pMenu->addSeparator();

    using TSetter = void (norva::cyclopedia::TDamageInputStorage::*)(bool);
    const auto addFlag = [this, pMenu](const char* Id, bool Checked, TSetter Setter)
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(Id));
        pEntry->setCheckable(true);
        pEntry->setChecked(Checked);
        connect(pEntry, &TContextMenuEntryItem::toggled, this,
                [this, Setter](bool Value)
                {
                    if (m_pStorage)
                    {
                        (m_pStorage.get()->*Setter)(Value);
                    }
                });
    };
    addFlag("damageinput_show_graph", getShowDamageGraph(),
            &norva::cyclopedia::TDamageInputStorage::setShowDamageGraph);
    addFlag("damageinput_show_types_list", getShowDamageTypeList(),
            &norva::cyclopedia::TDamageInputStorage::setShowDamageTypes);
    addFlag("damageinput_show_sources_list", getShowDamageSourceList(),
            &norva::cyclopedia::TDamageInputStorage::setShowDamageSources);
    pMenu->addSeparator();
    connect(pMenu->addEntry(qtTrId("damageinput_copy_data")), &TContextMenuEntryItem::triggered, this,
            [this] {
                emit publishGameAction(
                    std::make_shared<norva::input::TGameActionCopyTrustedTextToClipboard>(getCopyText()));
            });
    pMenu->showAtMousePosition();
}

void TDamageInputWidgetController::saveWidgetOptions()
{
    if (!m_pGameSession || !m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = getContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setDamageInputAnalyserWidgetOptions(Options);
}

void TDamageInputWidgetController::onWidgetOptionsChanged()
{
    if (!m_pGameSession || !m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getDamageInputAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

} // namespace norva::gamewindow

#include "moc_damageinputwidgetcontroller.cpp"
