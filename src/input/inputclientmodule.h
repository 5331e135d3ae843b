#pragma once

#include "contracts/module/iclientmodule.h"
#include "input/mousebinding.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class QQmlEngine;

namespace norva::input
{

class TMovementKeyPressQuery;

// The game client's input objects: the mouse input mapper with its built-in schemes, the
// keyboard pipeline from held keys to movement and shortcuts with the event filters, and the
// website and clipboard game action handlers.
class TInputClientModule : public norva::contracts::IClientModule
{
public:
    // A built-in mouse mapping scheme: its id and the table of its bindings.
    struct TMouseScheme
    {
        int32_t id = 0;
        const TMouseBindings& (*bindings)() = nullptr;
    };

    enum EPhase : int
    {
        // The mouse input mapper, with the schemes registered in their order; the first becomes
        // current.
        MouseMapper,
        // The keyboard status storage (which forgets its keys when the application stops being
        // active), the key event handler, the shortcut handler and recorder, the event-filter
        // manager, the movement input interpreter and the keyboard-input converter.
        Keyboard,
        // The website and clipboard game action handlers.
        GameActionHandlers,
        // The keyboard shortcuts publish into the client's router and take its actions.
        KeyboardShortcutRouting,
        // The website handler takes the client's actions.
        WebsiteRouting,
        // The clipboard handler publishes into the client's router and takes its actions.
        ClipboardRouting,
    };
    // The table rows name this module through its phases.
    friend TInputClientModule* moduleOfPhase(EPhase);

    explicit TInputClientModule(std::vector<TMouseScheme> MouseSchemes);
    ~TInputClientModule() override;

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;

private:
    void createMouseMapper(norva::contracts::TClientModuleContext& Context);
    void createKeyboard(norva::contracts::TClientModuleContext& Context);
    void createGameActionHandlers(norva::contracts::TClientModuleContext& Context);

    std::vector<TMouseScheme> m_MouseSchemes;
    // What the game screen's text fields ask of a key press; lives as long as the module, which
    // the game client keeps for its whole life.
    std::unique_ptr<TMovementKeyPressQuery> m_pMovementKeyPressQuery;
    QPointer<QQmlEngine> m_pQmlEngine;
};

} // namespace norva::input
