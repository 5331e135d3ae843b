#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

// Copy and cut for the client's QML text fields. The selection is not put into the clipboard
// here: it goes out as a copy-text game action, so the clipboard handler can ask first when the
// text may contain a link. Works on TextInput and TextEdit items alike through their properties.
class TTextCopyController : public QObject
{
    Q_OBJECT

public:
    explicit TTextCopyController(QObject* pParent = nullptr);

    // The one controller of the process, which the game client replaces when it creates one.
    static std::shared_ptr<TTextCopyController> getSharedInstance();
    static void setSharedInstance(std::shared_ptr<TTextCopyController> pController);

    Q_INVOKABLE void cutFromTextInputQmlItemIfPossible(QObject* pTextInput);
    Q_INVOKABLE void copyFromTextInputQmlItemIfPossible(QObject* pTextInput);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
};

} // namespace norva::gamewindow
