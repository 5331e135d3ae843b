#pragma once

#include "chat/ui/whiteblacklistrowmodel.h"
#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QAbstractItemModel>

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
    Q_PROPERTY(QAbstractItemModel* blacklistRows READ getBlacklistRows CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel* whitelistRows READ getWhitelistRows CONSTANT FINAL)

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

    TWhiteBlacklistRowModel* getBlacklistRows() { return &m_BlacklistRows; }
    TWhiteBlacklistRowModel* getWhitelistRows() { return &m_WhitelistRows; }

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
    void setSwitch(bool& Member, bool Value);

    std::shared_ptr<norva::chat::TWhiteBlacklist> m_pWhiteBlacklist;
    TWhiteBlacklistRowModel m_BlacklistRows{this};
    TWhiteBlacklistRowModel m_WhitelistRows{this};
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
};

} // namespace norva::chat
