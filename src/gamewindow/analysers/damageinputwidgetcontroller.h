#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "gamewindow/analysers/damagelistmodels.h"
#include "input/actions/igameaction.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

namespace norva::cyclopedia
{
class TDamageInputStorage;
struct TDamageSourceSummary;
} // namespace norva::cyclopedia

namespace norva::gamewindow
{

// The damage input analyser: the damage the character took, in total, its highest second, per
// damage type, per source (the five largest) with the types of one chosen source, and a graph
// of damage per second, for the session or the recent window. The session's damage input storage
// holds the figures and the widget's display flags.
class TDamageInputWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showDamageGraph READ getShowDamageGraph NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageTypeList READ getShowDamageTypeList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageSourceList READ getShowDamageSourceList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showSessionValues READ getShowSessionValues NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(QString totalDamageString READ getTotalDamageString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QString maxDpsTakenString READ getMaxDpsTakenString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QObject* damageSourcesModel READ getDamageSourcesModel CONSTANT)
    Q_PROPERTY(QObject* damageTypesModel READ getDamageTypesModel CONSTANT)
    Q_PROPERTY(QObject* damageTypesFromSourceModel READ getDamageTypesFromSourceModel CONSTANT)
    Q_PROPERTY(QVariantList damageGraphModel READ getDamageGraphModel NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(double damageTakenGraphMaxY READ getDamageTakenGraphMaxY NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(QString detailedDamageSource READ getDetailedDamageSource NOTIFY detailedDamageSourceChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/DamageInputWidget.qml";

    TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TDamageInputWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    bool getShowDamageGraph() const;
    bool getShowDamageTypeList() const;
    bool getShowDamageSourceList() const;
    bool getShowSessionValues() const;
    QString getTotalDamageString() const;
    QString getMaxDpsTakenString() const;
    QObject* getDamageSourcesModel() { return &m_DamageSourcesModel; }
    QObject* getDamageTypesModel() { return &m_DamageTypesModel; }
    QObject* getDamageTypesFromSourceModel() { return &m_DamageTypesFromSourceModel; }
    const TSortedDamageSourceModel& getSortedDamageSources() const { return m_DamageSourcesModel; }
    const TSortedDamageTypedModel& getSortedDamageTypes() const { return m_DamageTypesModel; }
    const TSortedDamageTypedModel& getSortedDamageTypesFromSource() const { return m_DamageTypesFromSourceModel; }
    const QVariantList& getDamageGraphModel() const { return m_GraphPoints; }
    double getDamageTakenGraphMaxY() const { return m_GraphMaxY; }
    const QString& getDetailedDamageSource() const { return m_DetailedDamageSource; }

    // The summary the copy entry puts on the clipboard; empty without a session.
    QString getCopyText() const;

    Q_INVOKABLE void onShowContextMenu();
    // Shows the types of the source with this display name; its name again clears the choice.
    Q_INVOKABLE void onDamageSourceDetailsRequested(QString DamageSourceName);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void widgetConfigurationChanged();
    void damageTakenValuesChanged();
    void damageTakenGraphChanged();
    void detailedDamageSourceChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onDamageTakenDataChanged();
    void onDamageTakenGraphChanged();

private:
    const std::vector<norva::cyclopedia::TDamageSourceSummary>* chosenSources() const;
    void updateDetail(const std::vector<norva::cyclopedia::TDamageSourceSummary>& Sources);

    std::shared_ptr<norva::cyclopedia::TDamageInputStorage> m_pStorage;
    TSortedDamageTypedModel m_DamageTypesModel;
    TSortedDamageSourceModel m_DamageSourcesModel;
    TSortedDamageTypedModel m_DamageTypesFromSourceModel;
    QVariantList m_GraphPoints;
    double m_GraphMaxY = 1.0;
    QString m_DetailedDamageSource;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TDamageInputStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::gamewindow
