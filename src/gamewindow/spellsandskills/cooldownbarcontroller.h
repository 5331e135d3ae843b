#pragma once

#include "shared/clockservice.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
class TCooldownStorage;
} // namespace norva::game

namespace norva::gamewindow
{

// Feeds the game window's cooldown bar: the spell groups and the single spells that cool down,
// as lists of TCooldownProgressDataForQML written into the bar item's "spellGroupCooldowns" and
// "spellCooldowns". The QML side animates the progress; the lists are rebuilt at most once per
// frame, and only after the session's cooldown storage reported a change. Lives with the game
// window for the whole run.
class TCooldownBarController : public QObject
{
    Q_OBJECT

public:
    // The spell groups the bar shows, in its order (conjuring has no place in it).
    static const std::array<uint8_t, 7>& getBarSpellGroups();

    // Shows the idle groups and no spells on the bar item at once.
    explicit TCooldownBarController(QObject* pBarItem);
    ~TCooldownBarController() override;

    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

public slots:
    // Rebuilds both lists from the storage at Now when a cooldown changed since the last rebuild.
    virtual void updateForFrame(::shared::TMilliseconds Now);
    virtual void markCooldownsChanged();

private:
    void resetSpellGroupCooldowns();
    // Throws what the storage throws for a broken rune link.
    void rebuildLists(::shared::TMilliseconds Now);

    QObject* m_pBarItem = nullptr;
    std::shared_ptr<norva::game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_Dirty = false;
};

} // namespace norva::gamewindow
