#pragma once

#include <QObject>

#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::contracts
{

// A page of a tabbed dialog. The dialog hands every page the current game session (an empty one
// at logout), shows the page when its tab becomes current and hides it when another tab does or
// the dialog closes.
class IDialogTabPage : public QObject
{
    Q_OBJECT

public:
    explicit IDialogTabPage(QObject* pParent = nullptr);
    ~IDialogTabPage() override;

    // Keeps the session and re-reads what the page shows from its storages; an empty session
    // clears them.
    virtual void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) = 0;

public slots:
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() = 0;
};

} // namespace norva::contracts
