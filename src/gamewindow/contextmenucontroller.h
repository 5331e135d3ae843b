#pragma once

#include "contracts/contextmenu/icontextmenucontroller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::gamewindow
{

// The one right-click menu of the client. A caller either fills it itself (clearEntries, addEntry
// and addSeparator, its own reaction on each entry's triggered, showAtMousePosition) or hands it
// a list of game actions, for which the menu writes the texts, marks the entries a modified left
// click would also trigger and publishes the chosen action. The menu opens at the pointer inside
// the parent item, closes on a click outside it, on Escape and after any entry, and a game action
// can switch it off. GUI thread only.
class TContextMenuController : public norva::contracts::IContextMenuController
{
    Q_OBJECT

public:
    // Creates the hidden mouse shield under the parent item and the menu inside it, and makes the
    // controller the root context property "norvaContextMenuController". Throws
    // std::runtime_error when the menu's QML cannot be created.
    TContextMenuController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                           std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager);
    ~TContextMenuController() override;

    // The process-wide menu (set through the contract) when it is this window's menu, else null.
    static std::shared_ptr<TContextMenuController> getSharedInstance();
    static TContextMenuController* getInstance();

    const QList<QObject*>& getEntries() const override { return m_Entries; }
    bool isEnabled() const { return m_Enabled; }
    // From showAtMousePosition until the menu closes (it appears on the next event-loop turn).
    bool isOpen() const override { return m_Open; }
    // Whether the shield, and with it the menu, is on screen.
    bool isShown() const;
    QQuickItem* getMenuItem() const { return m_pMenuItem; }
    QQuickItem* getMouseShieldItem() const { return m_pMouseShieldItem; }

    void clearEntries() override;
    // The entry's triggered closes the menu first; the caller connects its reaction afterwards.
    norva::contracts::TContextMenuEntryItem* addEntry(const QString& Text,
                                                      const QString& ShortcutString = QString()) override;
    void addSeparator() override;
    // Places the menu at the pointer and shows it on the next event-loop turn; nothing while
    // disabled or without a menu item.
    void showAtMousePosition() override;

    // Shift, Ctrl and Alt types are the action types a left click with that modifier triggers,
    // in binding order; the entry of the first of them present in Actions gets the modifier hint.
    void showGameActionsWithShortcuts(const TGameActions& Actions, const std::vector<int32_t>& ShiftTypes,
                                      const std::vector<int32_t>& CtrlTypes, const std::vector<int32_t>& AltTypes);
    void showGameActions(const TGameActions& Actions, int MouseInputContext,
                         const norva::input::TMouseInputToGameActionMapper& MouseInputMapper) override;

    // The menu text of one action; ShortcutString becomes the text of the right-hand column.
    static QString getContextMenuText(const std::shared_ptr<norva::input::IGameAction>& pGameAction,
                                      QString& ShortcutString);

    // The cut, copy, paste, delete and select-all menu of a QML TextInput or TextEdit.
    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject* pTextInput);

    // Where the menu's top-left corner goes for a pointer at Pointer: right of and below it,
    // flipped left or up when it would cross the area's right or bottom edge, never above or left
    // of the area. A pointer right of or below the area (a menu opened from the keyboard while the
    // pointer is elsewhere) counts as standing on the area's edge, so the menu stays reachable.
    static QPoint placeMenu(const QPoint& Pointer, const QSize& MenuSize, const QRect& Area);

public slots:
    void onRequestClose() override;
    void onAsyncShow();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    QPointer<QQmlEngine> m_pQmlEngine;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    QPointer<QQuickItem> m_pMouseShieldItem;
    QPointer<QQuickItem> m_pMenuItem;
    QList<QObject*> m_Entries;
    bool m_Enabled = true;
    bool m_Open = false;
    QTimer m_ShowTimer;
};

} // namespace norva::gamewindow
