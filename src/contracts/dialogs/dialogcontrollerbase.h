#pragma once

#include <QObject>

#include <functional>

class QQmlEngine;
class QQuickItem;
class QUrl;

namespace norva::contracts
{

// The base of every dialog controller: it owns the dialog's two QML items, the mouse shield that
// blocks the view behind the dialog and the dialog item under the shield's placeholder, creates
// them lazily and destroys them on close. Derived controllers create their QML in createQml.
// Once the game client has made the dialog stack, showing puts the dialog on top of it and hiding
// takes it off, so only the most recent dialog is visible.
class TDialogControllerBase : public QObject
{
    Q_OBJECT

public:
    TDialogControllerBase(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent);
    ~TDialogControllerBase() override;

    // Makes the dialog the visible one: on top of the stack, or without a stack its shield and its
    // dialog item (after onBeforeShow). Showing a shown dialog raises it again.
    virtual void show();
    // Makes both items invisible and takes the dialog off the stack; the items stay in memory.
    virtual void hide();
    // Destroys the QML items, then emits dialogClosed.
    virtual void close();
    // Dims the view behind the dialog; without a shield nothing happens and nothing is stored.
    virtual void setMouseShieldVisible(bool Visible);
    // Whether a dialog stack exists and holds this dialog.
    virtual bool isOnDialogStack() const;
    virtual void createQml() = 0;
    virtual void destroyQml();
    virtual void onBeforeShow();

    QQuickItem* getMouseShieldPlaceholder() const;
    QQuickItem* getDialogItem() const { return m_pDialogItem; }
    QQuickItem* getMouseShieldItem() const { return m_pMouseShieldItem; }
    bool isMouseShieldVisible() const { return m_MouseShieldVisible; }

    // What gives way whenever a dialog shows, such as an open context menu: the window part that
    // owns such a popup sets it once; without it showing closes nothing.
    static void setBeforeShowHook(std::function<void()> Hook);

signals:
    void abort();
    void dialogClosed();

protected:
    // The standard lazy creation: the shield once, then the dialog item from Url under the
    // shield's placeholder, with this controller as its property "controller". Does nothing
    // when the dialog item exists. Throws std::runtime_error when the QML cannot be created.
    void createDialogQml(const QUrl& Url);

    QQmlEngine* getQmlEngine() const { return m_pQmlEngine; }
    QQuickItem* getParentItem() const { return m_pParentItem; }

private:
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickItem* m_pDialogItem = nullptr;
    QQuickItem* m_pParentItem = nullptr;
    QQuickItem* m_pMouseShieldItem = nullptr;
    bool m_MouseShieldVisible = false;
};

} // namespace norva::contracts
