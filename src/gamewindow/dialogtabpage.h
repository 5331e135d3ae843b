#pragma once

#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// One tab page of a tabbed dialog. The dialog's owner hands every page the current session (or
// none); the dialog shows a page when its tab becomes active and hides it when another one does.
// Pages derive from QObject as well and declare these operations as slots.
class IDialogTabPage
{
public:
    virtual ~IDialogTabPage() = default;

    virtual void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) = 0;
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() = 0;
};

} // namespace norva::gamewindow
