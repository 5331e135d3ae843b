#pragma once

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::contracts
{

class TContextMenuEntryItem;

// The one right-click menu of the client as the features fill and show it. A caller either fills
// it itself (clearEntries, addEntry and addSeparator, its own reaction on each entry's triggered,
// showAtMousePosition) or hands it a list of game actions, for which the menu writes the texts and
// publishes the chosen action. The menu closes on a click outside it, on Escape and after any
// entry. GUI thread only.
class IContextMenuController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> entries READ getEntries NOTIFY entriesChanged)

public:
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    ~IContextMenuController() override;

    // The process-wide menu every controller uses; null until the game client has made one. While
    // a menu is set, a dialog that opens closes it first.
    static std::shared_ptr<IContextMenuController> getSharedInstance();
    static IContextMenuController* getInstance();
    static void setSharedInstance(std::shared_ptr<IContextMenuController> pController);

    virtual const QList<QObject*>& getEntries() const = 0;
    // From showAtMousePosition until the menu closes.
    virtual bool isOpen() const = 0;

    virtual void clearEntries() = 0;
    // The entry's triggered closes the menu first; the caller connects its reaction afterwards.
    virtual TContextMenuEntryItem* addEntry(const QString& Text, const QString& ShortcutString = QString()) = 0;
    virtual void addSeparator() = 0;
    // Places the menu at the pointer and shows it; nothing while the menu is switched off.
    virtual void showAtMousePosition() = 0;
    // The actions' menu for a click in MouseInputContext: the entries a modified left click there
    // would also trigger carry the modifier hint.
    virtual void showGameActions(const TGameActions& Actions, int MouseInputContext,
                                 const norva::input::TMouseInputToGameActionMapper& MouseInputMapper) = 0;

public slots:
    virtual void onRequestClose() = 0;

signals:
    void entriesChanged();
    void contextMenuClosed();

protected:
    explicit IContextMenuController(QObject* pParent = nullptr);
};

} // namespace norva::contracts
