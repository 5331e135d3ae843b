#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <memory>
#include <vector>

namespace norva::chat
{
class TWhiteBlacklist;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::chat
{

class TWhiteBlacklistQmlEntry;

// The dialog in which the player edits the white and black lists and their switches. Edits stay in
// the dialog until the player confirms; then the switches and both lists go to the lists at once.
class TWhiteBlacklistDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool blacklistActive READ getBlacklistActive WRITE setBlacklistActive NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(bool whitelistActive READ getWhitelistActive WRITE setWhitelistActive NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(bool ignoreYelling READ getIgnoreYelling WRITE setIgnoreYelling NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(bool ignorePrivateMessages READ getIgnorePrivateMessages WRITE setIgnorePrivateMessages NOTIFY
                   displayDataChanged FINAL)
    Q_PROPERTY(bool allowVips READ getAllowVips WRITE setAllowVips NOTIFY displayDataChanged FINAL)

public:
    static constexpr const char* NewEntryName = "new entry";

    TWhiteBlacklistDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                    std::shared_ptr<norva::chat::TWhiteBlacklist> pWhiteBlacklist,
                                    QObject* pParent = nullptr);
    ~TWhiteBlacklistDialogController() override;

    // Copies the switches and both lists into the dialog and shows it.
    void openWithCurrentLists();
    void createQml() override;
    void close() override;

    bool getBlacklistActive() const { return m_BlacklistActive; }
    void setBlacklistActive(bool Value);
    bool getWhitelistActive() const { return m_WhitelistActive; }
    void setWhitelistActive(bool Value);
    bool getIgnoreYelling() const { return m_IgnoreYelling; }
    void setIgnoreYelling(bool Value);
    bool getIgnorePrivateMessages() const { return m_IgnorePrivateMessages; }
    void setIgnorePrivateMessages(bool Value);
    bool getAllowVips() const { return m_AllowVips; }
    void setAllowVips(bool Value);

    const std::vector<std::unique_ptr<TWhiteBlacklistQmlEntry>>& getBlacklistRows() const { return m_BlacklistRows; }
    const std::vector<std::unique_ptr<TWhiteBlacklistQmlEntry>>& getWhitelistRows() const { return m_WhitelistRows; }

    Q_INVOKABLE void addNewBlacklistEntry();
    Q_INVOKABLE void addNewWhitelistEntry();
    Q_INVOKABLE void removeEntryAtIndexFromBlacklist(int RowIndex);
    Q_INVOKABLE void removeEntryAtIndexFromWhitelist(int RowIndex);

signals:
    void displayDataChanged();

public slots:
    // The ignore-list hotkey and the chat window's button open the dialog.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onCancelClicked();
    void onOkClicked();
    void onControllerFinished();

private:
    void applyChanges();
    void publishRows();
    void publishBlacklistRows();
    void publishWhitelistRows();
    void setSwitch(bool& Member, bool Value);

    std::shared_ptr<norva::chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::vector<std::unique_ptr<TWhiteBlacklistQmlEntry>> m_BlacklistRows;
    std::vector<std::unique_ptr<TWhiteBlacklistQmlEntry>> m_WhitelistRows;
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
};

} // namespace norva::chat
