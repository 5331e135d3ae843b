#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::traceroptions
{
class TTracerOptionsStorage;
}

namespace norva::traceroptions
{


// The location-search options dialog: who may locate the player (everyone, or the chosen groups)
// and the character and guild whitelists as text, one name per line. The flags are the dialog's
// own copy until the player applies; apply sends the wanted options and the dialog shows the
// server's answer when the session's storage changes. Only worlds with optional PvP have the
// options: elsewhere opening shows a message instead. One controller lives as long as the game
// window and follows every session.
class TTracerOptionsDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowEveryone READ getAllowEveryone WRITE setAllowEveryone NOTIFY allowEveryoneChanged)
    Q_PROPERTY(bool allowGuild READ getAllowGuild WRITE setAllowGuild NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowParty READ getAllowParty WRITE setAllowParty NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowVIPs READ getAllowVIPs WRITE setAllowVIPs NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowCharacterWhitelist READ getAllowCharacterWhitelist WRITE setAllowCharacterWhitelist NOTIFY
                   allowedGroupsChanged)
    Q_PROPERTY(
        bool allowGuildWhitelist READ getAllowGuildWhitelist WRITE setAllowGuildWhitelist NOTIFY allowedGroupsChanged)
    Q_PROPERTY(QString characterWhitelist READ getCharacterWhitelist NOTIFY characterWhitelistChanged)
    Q_PROPERTY(QString guildWhitelist READ getGuildWhitelist NOTIFY guildWhitelistChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/TracerOptionsDialog.qml";

    TTracerOptionsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTracerOptionsDialogController() override;

    // Closes the dialog, then follows the new session's storage (or none) and takes its flags.
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    void createQml() override;
    // Closes the message too, and reports the close once.
    void close() override;

    bool getAllowEveryone() const { return m_AllowEveryone; }
    bool getAllowGuild() const { return m_AllowGuild; }
    bool getAllowParty() const { return m_AllowParty; }
    bool getAllowVIPs() const { return m_AllowVIPs; }
    bool getAllowCharacterWhitelist() const { return m_AllowCharacterWhitelist; }
    bool getAllowGuildWhitelist() const { return m_AllowGuildWhitelist; }
    // The dialog's copy only; nothing is sent before apply.
    void setAllowEveryone(bool Allow);
    void setAllowGuild(bool Allow);
    void setAllowParty(bool Allow);
    void setAllowVIPs(bool Allow);
    void setAllowCharacterWhitelist(bool Allow);
    void setAllowGuildWhitelist(bool Allow);
    // The stored names in order, each followed by a line break; empty without a session.
    QString getCharacterWhitelist() const;
    QString getGuildWhitelist() const;

    norva::contracts::TMessageDialogController& getMessageDialog() const { return *m_pMessageDialog; }

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Opens the dialog for the show-options action (153); ignores every other.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    // Sends the dialog's flags and the names of the two texts (one per line, blank lines
    // dropped, nothing trimmed); the dialog stays open. Without a session nothing is sent.
    void applyButtonClicked(QString CharacterWhitelistString, QString GuildWhitelistString);
    // The storage's flags replace the dialog's copy, also flags toggled but not applied.
    void onAllowEveryoneChanged();
    void onAllowedGroupsChanged();

private:
    void setAllowedGroup(bool& Flag, bool Allow);

    std::unique_ptr<norva::contracts::TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> m_pStorage;
    ::shared::TQtConnectionManager m_SessionConnections;
    bool m_AllowEveryone = false;
    bool m_AllowGuild = true;
    bool m_AllowParty = true;
    bool m_AllowVIPs = false;
    bool m_AllowCharacterWhitelist = false;
    bool m_AllowGuildWhitelist = false;
};

} // namespace norva::traceroptions
