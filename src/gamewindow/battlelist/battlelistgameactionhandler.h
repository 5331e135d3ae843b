#pragma once

#include "config/battlelistwidgetoptions.h"
#include "creatures/battlelist/battlelistdrawcommand.h"
#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>
#include <vector>

namespace norva::config
{
class TSidebarOptions;
}

namespace norva::creatures
{
class TBattleListRenderProvider;
class TCreatureStorage;
} // namespace norva::creatures

namespace norva::input
{
class TGameActionAddGUITutorialMarker;
class TGameActionAttackNextTarget;
class TGameActionAttackPreviousTarget;
} // namespace norva::input

namespace norva::gamewindow
{

// Cycles the attack target through the primary battle list ("AttackNextTarget" and
// "AttackPreviousTarget") and keeps the tutorial markers put on battle-list entries. One per game
// session; it holds nothing but the session's parts it was given.
class TBattleListGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TBattleListGameActionHandler(std::shared_ptr<norva::config::TSidebarOptions> pSidebarOptions,
                                 std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
                                 std::shared_ptr<norva::creatures::TBattleListRenderProvider> pRenderProvider);
    ~TBattleListGameActionHandler() override;

    // Removes the entries that the filter keys hide, or whose creature is unknown, keeping the
    // order of the others.
    static void filterDrawCommands(std::vector<norva::creatures::TBattleListDrawCommand>& DrawCommands,
                                   const norva::config::TBattleListWidgetOptions& BattleListWidgetOptions,
                                   const norva::creatures::TCreatureStorage& CreatureStorage);
    static void sortDrawCommands(std::vector<norva::creatures::TBattleListDrawCommand>& DrawCommands,
                                 const norva::config::TBattleListWidgetOptions& BattleListWidgetOptions);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleAttackNextTargetGameAction(std::shared_ptr<norva::input::TGameActionAttackNextTarget> pGameAction);
    void
    handleAttackPreviousTargetGameAction(std::shared_ptr<norva::input::TGameActionAttackPreviousTarget> pGameAction);
    // Attacks the candidate after the current target in the primary list's order (before it, when
    // Previous), skipping non-player characters; publishes nothing without another candidate.
    void attackNextOrPreviousTarget(bool Previous);
    void handleAddGUITutorialMarkerAction(std::shared_ptr<norva::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();

private:
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<norva::creatures::TBattleListRenderProvider> m_pRenderProvider;
};

} // namespace norva::gamewindow
