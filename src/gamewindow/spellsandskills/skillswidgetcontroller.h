#pragma once

#include "config/skillswidgetoptions.h"
#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "cyclopedia/skillswidgetentryrefresher.h"
#include "game/player/skillswidgetentrydata.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"

#include <QList>
#include <QMetaObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace norva::cyclopedia
{
class TProgressStorage;
}
namespace norva::game
{
class TPlayerData;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::gamewindow
{

// The skills sidebar widget: a fixed list of rows (level, experience, vital values, skills,
// combat bonuses) kept up to date from the player's data. The player hides or shows the progress
// bar of each row that has one; those choices and the widget's size are kept in the character's
// sidebar options.
class TSkillsWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> skillsModel READ getSkillsModel NOTIFY skillsModelChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/skillswidget.qml";
    using TRow = std::pair<int, norva::game::TSkillsWidgetEntryData::ESeparatorType>;

    // The rows in display order.
    static const std::vector<TRow>& getRowTable();
    // Whether the player can switch the progress bar of a row of the kind.
    static bool isBarKind(int Kind);

    // Creates the widget's item, sets its "widgetController" and builds the rows.
    TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TSkillsWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);

    const QList<QObject*>& getSkillsModel() const { return m_SkillsModel; }
    // The row of a kind without separator, or null.
    norva::game::TSkillsWidgetEntryData* getRow(int Kind) const;
    // Shows or hides a row's progress bar and saves the choice; Kind must be a row of the table.
    void setProgressBarVisible(int Kind, bool Visible);
    void setAllProgressBarsVisible(bool Visible);
    const norva::config::TSkillsWidgetOptions& getWidgetOptions() const { return m_WidgetOptions; }

signals:
    void skillsModelChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onPlayerDataChanged();
    void onBeforeTooltipShow();
    void onRequestContextMenu();
    void onStoreXpBoostButtonClicked();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void buildRows();
    void updatePlaytimeRows();
    void refresh();
    bool isTournamentWorld() const;
    // The kinds whose bars the context menu offers, in table order.
    std::vector<int> menuBarKinds() const;

    ::shared::TQtConnectionManager m_Connections;
    QList<QObject*> m_SkillsModel;
    std::map<int, std::shared_ptr<norva::game::TSkillsWidgetEntryData>> m_RowsByKind;
    std::vector<std::shared_ptr<norva::game::TSkillsWidgetEntryData>> m_SpecialRows;
    norva::config::TSkillsWidgetOptions m_WidgetOptions;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    cyclopedia::TSkillsWidgetEntryRefreshContext m_RefreshContext;
    bool m_ApplyingOptions = false;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TProgressStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::gamewindow
