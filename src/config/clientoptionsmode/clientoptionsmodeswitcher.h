#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::config
{

class TClientOptions;

// Swaps the client options between the player's own (mode 0) and the tutorial's copy (mode 1) when
// the tutorial asks for it: entering saves the player's file first, because nothing is saved while
// the tutorial's copy is active, and leaving reads that file back. After a switch the map window
// height fits the window, the control buttons of the current character's sidebar are hidden in the
// tutorial and shown again after it, and the sidebars lay themselves out from the options anew.
class TClientOptionsModeSwitcher : public QObject
{
    Q_OBJECT

public:
    // The placeholder is read only for its height; it may be null.
    TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions, QQuickItem* pDialogPlaceholder);
    ~TClientOptionsModeSwitcher() override;

signals:
    void configureSidebarFromClientOptions();

public slots:
    // Acts on the options switch (type 208) alone.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

private:
    void enterTutorialOptions();
    void leaveTutorialOptions();
    // The tutorial's map window height plus what the window is taller than 600 pixels.
    void fitMapWindowHeight();
    void setSidebarControlButtonsVisible(bool Visible);

    std::shared_ptr<TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pDialogPlaceholder;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
};

} // namespace norva::config
