#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "input/actions/igameaction.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <memory>

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::gamewindow
{

// The hunting session analyser: the session's length, experience, loot and supply values, damage
// and healing with their hourly values, and the monsters killed and items looted, read from the
// session's analyser storages whenever QML asks. Its menu resets the session, switches the base
// experience rows and exports the session as text (clipboard or ".txt") or JSON (".json"), the
// files going to the installation's "log" folder.
class THuntingSessionWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showBaseXp READ getShowBaseXp NOTIFY characterConfigurationChanged)
    Q_PROPERTY(QString sessionLengthString READ getSessionLengthString NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString accumulatedXpString READ getAccumulatedXpString NOTIFY experienceChanged)
    Q_PROPERTY(QString xpPerHourString READ getXpPerHourString NOTIFY experienceChanged)
    Q_PROPERTY(QString baseAccumulatedXpString READ getBaseAccumulatedXpString NOTIFY experienceChanged)
    Q_PROPERTY(QString baseXpPerHourString READ getBaseXpPerHourString NOTIFY experienceChanged)
    Q_PROPERTY(QString gainString READ getGainString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString wasteString READ getWasteString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(qlonglong gainWasteSum READ getGainWasteSum NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString gainWasteSumString READ getGainWasteSumString NOTIFY gainOrWasteChanged)
    Q_PROPERTY(QString damageString READ getDamageString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString damagePerHourString READ getDamagePerHourString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString healingString READ getHealingString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QString healingPerHourString READ getHealingPerHourString NOTIFY damageOrHealingChanged)
    Q_PROPERTY(QStringList lootedItems READ getLootedItems NOTIFY lootedItemsChanged)
    Q_PROPERTY(QStringList killedMonsters READ getKilledMonsters NOTIFY killedMonstersChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/HuntingSessionWidget.qml";

    enum class EExportFormat
    {
        Text,
        Json
    };

    // The file-system helper may be empty: the file exports then do nothing.
    THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                                    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper);
    ~THuntingSessionWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    bool getShowBaseXp() const;
    QString getSessionLengthString() const;
    QString getAccumulatedXpString() const;
    QString getXpPerHourString() const;
    QString getBaseAccumulatedXpString() const;
    QString getBaseXpPerHourString() const;
    QString getGainString() const;
    QString getWasteString() const;
    qlonglong getGainWasteSum() const;
    QString getGainWasteSumString() const;
    QString getDamageString() const;
    QString getDamagePerHourString() const;
    QString getHealingString() const;
    QString getHealingPerHourString() const;
    QStringList getLootedItems() const;
    QStringList getKilledMonsters() const;

    // The plain-text export: lines joined with "\n"; empty without a session.
    QString buildSessionText() const;
    // The JSON export; empty without a session.
    QJsonDocument buildSessionJson() const;
    // Publishes the export's save into the "log" folder for the generic handler, which writes it
    // and tells the player the outcome in the console (a failed write as failed, never as saved).
    // Returns the path asked for, or an empty text when nothing was asked (no helper, no session,
    // no path inside the folder).
    QString saveSessionToFile(EExportFormat Format);
    // The export's file name from the translated pattern, reduced to a plain name: separators and
    // ".." cannot lead out of the folder.
    static QString makeExportFileName(const QString& TimeStamp, const QString& Extension);

    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void gainOrWasteChanged();
    void lootedItemsChanged();
    void sessionLengthChanged();
    void damageOrHealingChanged();
    void killedMonstersChanged();
    void experienceChanged();
    void characterConfigurationChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    template <typename TStorage>
    std::shared_ptr<TStorage> findStorage() const;
    // The session clock's time in milliseconds since the epoch; 0 without a session.
    qint64 currentTime() const;
    // The lines of the two lists, as QML and the text export show them.
    QStringList lootedItemLines() const;
    QStringList killedMonsterLines() const;

    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
};

} // namespace norva::gamewindow
