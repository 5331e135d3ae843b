#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/premiumtimefollower.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"

#include <QMetaObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <memory>

namespace norva::contracts
{
class TGenericEnterTextDialogController;
} // namespace norva::contracts

namespace norva::cyclopedia
{
class TGainWasteStorage;
}

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::gamewindow
{

class TQmlGainWasteModel;

// The loot analyser (mode 0) and the waste analyser (mode 1): the total value of what the player
// looted or used up in the session, its value per hour, the objects, and, for premium players, a
// gauge against a target value per hour and a graph of the last hour. Figures and the player's
// choices live in the session's gain and waste storage; two widgets of the two modes share it.
class TLootAndWasteWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString gainWasteValueString READ getGainWasteValueString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString gainWastePerHourString READ getGainWastePerHourString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWastePerHour READ getGainWastePerHour NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QVariantList gainWasteHistory READ getGainWasteHistory NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWasteGraphMaxY READ getGainWasteGraphMaxY NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString translationPrefix READ getTranslationPrefix CONSTANT)
    Q_PROPERTY(QString imagePrefix READ getImagePrefix CONSTANT)
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(double gaugeTargetValue READ getGaugeTargetValue NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(QString gaugeTargetValueString READ getGaugeTargetValueString NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGaugeMirrored READ isGaugeMirrored CONSTANT)
    Q_PROPERTY(QObject* displayedItems READ getDisplayedItems CONSTANT)

public:
    enum EMode
    {
        LootMode = 0,
        WasteMode = 1,
    };

    static constexpr const char* QmlUrl = "qrc:/qml/LootAndWasteWidget.qml";
    static constexpr int GaugeTargetMaxInputLength = 9;

    TLootAndWasteWidgetController(int Mode, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootAndWasteWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    int getMode() const { return m_Mode; }
    QString getGainWasteValueString() const;
    QString getGainWastePerHourString() const;
    double getGainWastePerHour() const;
    const QVariantList& getGainWasteHistory() const { return m_GraphPoints; }
    double getGainWasteGraphMaxY() const { return m_GraphMaxY; }
    QString getTranslationPrefix() const;
    QString getImagePrefix() const;
    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double getGaugeTargetValue() const;
    QString getGaugeTargetValueString() const;
    bool isGaugeMirrored() const { return m_Mode == WasteMode; }
    QObject* getDisplayedItems() const;
    TQmlGainWasteModel& getModel() const { return *m_pModel; }
    norva::contracts::TGenericEnterTextDialogController& getGaugeTargetDialog() const { return *m_pGaugeTargetDialog; }
    bool isRefreshPending() const { return m_RefreshTimer.isActive(); }

    Q_INVOKABLE void requestConfigurationContextMenu();
    Q_INVOKABLE void requestGaugeContextMenu();
    Q_INVOKABLE void requestGraphContextMenu();

signals:
    void gainWasteValueChanged();
    void characterBasedWidgetOptionsChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onItemsChanged();
    void onItemsMetricsChanged();
    void onGaugeTargetValueChanged(QString TargetValueString);
    void onCharacterBasedLootWasteOptionsChanged();

private:
    std::shared_ptr<norva::cyclopedia::TGainWasteStorage> gainWasteStorage() const;
    bool hasPremium() const;
    bool isGaugeWanted() const;
    bool isGraphWanted() const;
    void setGaugeWanted(bool Wanted);
    void setGraphWanted(bool Wanted);
    void refreshObjects();
    void openGaugeTargetDialog();
    void publishStorePrompt();
    const char* textId(const char* LootId, const char* WasteId) const;

    const int m_Mode;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> m_pGaugeTargetDialog;
    game::TPremiumTimeFollower m_PremiumTime;
    TQmlGainWasteModel* m_pModel = nullptr;
    QVariantList m_GraphPoints;
    double m_GraphMaxY = 1.0;
    QTimer m_RefreshTimer;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TGainWasteStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::gamewindow
