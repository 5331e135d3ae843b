#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/premiumtimefollower.h"
#include "game/sessioninterface/sessionparts.h"
#include "gamewindow/analysers/damagelistmodels.h"
#include "input/actions/igameaction.h"

#include <QMetaObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
} // namespace norva::contracts

namespace norva::cyclopedia
{
class TImpactStorage;
}

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::gamewindow
{

class TContextMenuController;

// The impact analyser: the damage and healing the character deals, in total, per second and at
// their highest, the all-time highest values, the damage per type, two gauges against targets the
// player sets and two graphs. Gauges and graphs are premium features; asking for one without
// premium status opens the store instead. The session's impact storage holds the figures and the
// widget's choices.
class TImpactWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString damageSumString READ getDamageSumString NOTIFY damageValuesChanged)
    Q_PROPERTY(QString maxDpsString READ getMaxDpsString NOTIFY damageValuesChanged)
    Q_PROPERTY(double damagePerSecond READ getDamagePerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString dpsString READ getDpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isDpsGaugeVisible READ isDpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsTargetValue READ getDpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString dpsTargetValueString READ getDpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isDpsGraphVisible READ isDpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsGraphMaxY READ getDpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList dpsGraphData READ getDpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString damageAllTimeMaxString READ getDamageAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(bool isDamageTypesVisible READ isDamageTypesVisible NOTIFY optionsChanged)
    Q_PROPERTY(QString healingSumString READ getHealingSumString NOTIFY healingValuesChanged)
    Q_PROPERTY(QString maxHpsString READ getMaxHpsString NOTIFY healingValuesChanged)
    Q_PROPERTY(double healingPerSecond READ getHealingPerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString hpsString READ getHpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isHpsGaugeVisible READ isHpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsTargetValue READ getHpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString hpsTargetValueString READ getHpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isHpsGraphVisible READ isHpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsGraphMaxY READ getHpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList hpsGraphData READ getHpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString healingAllTimeMaxString READ getHealingAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(QObject* typedDamageModel READ getTypedDamageModel CONSTANT)
    Q_PROPERTY(bool showSessionValues READ getShowSessionValues NOTIFY optionsChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/ImpactWidget.qml";
    static constexpr std::uint32_t TargetInputLength = 9;

    TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TImpactWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);
    bool hasPremium() const;

    QString getDamageSumString() const;
    QString getMaxDpsString() const;
    double getDamagePerSecond() const;
    QString getDpsString() const;
    bool isDpsGaugeVisible() const;
    double getDpsTargetValue() const;
    QString getDpsTargetValueString() const;
    bool isDpsGraphVisible() const;
    double getDpsGraphMaxY() const { return m_DpsGraphMaxY; }
    const QVariantList& getDpsGraphData() const { return m_DpsGraphData; }
    QString getDamageAllTimeMaxString() const;
    bool isDamageTypesVisible() const;
    QString getHealingSumString() const;
    QString getMaxHpsString() const;
    double getHealingPerSecond() const;
    QString getHpsString() const;
    bool isHpsGaugeVisible() const;
    double getHpsTargetValue() const;
    QString getHpsTargetValueString() const;
    bool isHpsGraphVisible() const;
    double getHpsGraphMaxY() const { return m_HpsGraphMaxY; }
    const QVariantList& getHpsGraphData() const { return m_HpsGraphData; }
    QString getHealingAllTimeMaxString() const;
    QObject* getTypedDamageModel() { return &m_TypedDamageModel; }
    const TSortedTypedDamageModel& getSortedTypedDamage() const { return m_TypedDamageModel; }
    bool getShowSessionValues() const;
    norva::contracts::TGenericEnterTextDialogController& getDpsTargetDialog() const { return *m_pDpsTargetDialog; }
    norva::contracts::TGenericEnterTextDialogController& getHpsTargetDialog() const { return *m_pHpsTargetDialog; }

    // The amount text of a double amount: rounded up, and within the range of a 32-bit unsigned
    // amount (0 for a value that is not a number).
    static QString amountText(double Value);

signals:
    void damageValuesChanged();
    void healingValuesChanged();
    void allTimeValuesChanged();
    void graphValuesChanged();
    void sessionLengthChanged();
    void optionsChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onShowContextMenu();
    void onShowDpsGaugeContextMenu();
    void setDesiredIsDpsGaugeVisible(bool Visible);
    void onDpsTargetValueSelected(QString DpsTargetString);
    void showDpsTargetSelectionDialog();
    void onShowHpsGaugeContextMenu();
    void setDesiredIsHpsGaugeVisible(bool Visible);
    void onHpsTargetValueSelected(QString HpsTargetString);
    void showHpsTargetSelectionDialog();
    void onShowDpsGraphContextMenu();
    void setDesiredIsDpsGraphVisible(bool Visible);
    void onShowHpsGraphContextMenu();
    void setDesiredIsHpsGraphVisible(bool Visible);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onGraphValuesChanged();
    void onDamageValuesChanged();

private:
    using TFlagSetter = void (norva::cyclopedia::TImpactStorage::*)(bool);

    void setPremiumFlag(TFlagSetter Setter, bool Visible);
    void publishStorePrompt();
    // Parses an integer target; a negative one becomes 0, other text changes nothing.
    bool parseTarget(const QString& Text, double& Target) const;
    void showTargetDialog(norva::contracts::TGenericEnterTextDialogController& Dialog, double Target);
    TContextMenuController* startMenu();
    void addGaugeGroup(TContextMenuController& Menu, bool Damage);
    void addGraphGroup(TContextMenuController& Menu, bool Damage);
    void addPremiumCheckEntry(TContextMenuController& Menu, const char* Id, bool Checked, TFlagSetter Setter);

    std::shared_ptr<norva::cyclopedia::TImpactStorage> m_pStorage;
    game::TPremiumTimeFollower m_PremiumTime;
    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> m_pDpsTargetDialog;
    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> m_pHpsTargetDialog;
    ::shared::TQtConnectionManager m_DialogConnections;
    QVariantList m_DpsGraphData;
    double m_DpsGraphMaxY = 1.0;
    QVariantList m_HpsGraphData;
    double m_HpsGraphMaxY = 1.0;
    TSortedTypedDamageModel m_TypedDamageModel;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TImpactStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::gamewindow
