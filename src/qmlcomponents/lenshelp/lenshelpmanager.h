#pragma once

#include "qmlcomponents/lenshelp/lenshelpcontroller.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::input
{
class IGameAction;
}

namespace norva::qmlcomponents
{

class TNotMouseMoveEventFilter;

// The lens-help mode of the game window: switched on by a game action, it shows every lens-help
// item, asks for the lens cursor and shows the box for what the pointer rests on; the first
// click, wheel turn or key press ends it. One exists at a time; the items reach it as the current
// manager.
class TLenshelpManager : public QObject
{
    Q_OBJECT

public:
    // The box is created in Engine under the item named "mainFrame" below GameWindowRoot.
    TLenshelpManager(QQmlEngine* pEngine, QQuickItem* pGameWindowRoot, QObject* Parent = nullptr);
    ~TLenshelpManager() override;

    static TLenshelpManager* currentManager();
    static bool isLenshelpEnabled();

    TLenshelpController& getController();

signals:
    // The mode turns the pointer into a lens when it starts and back when it ends; the game
    // window's cursor follows.
    void lensCursorShown(bool Shown);

public slots:
    void enableLenshelp();
    void disableLenshelp();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void setItemsShown(bool Shown);

    TNotMouseMoveEventFilter* m_EventFilter;
    TLenshelpController m_Controller;
    QMetaObject::Connection m_FilterConnection;
};

} // namespace norva::qmlcomponents
