#include "gamewindow/textcopycontroller.h"

#include "input/actions/gameactioncopytexttoclipboard.h"

#include <QVariant>

namespace norva::gamewindow
{

namespace
{

// A masked field (a password) never gives its text away. A TextEdit has no echo mode at all,
// which reads as an invalid variant and so as the plain mode 0.
bool hasCopyableSelection(const QObject& TextInput)
{
    return TextInput.property("hasSelection").toBool() && TextInput.property("echoMode").toInt() == 0;
}

// Qt's own text items declare remove(int, int); a remove written in QML takes two variants. The
// method is called in the form the item has, since a call in the other form silently does nothing
// and the cut would then copy the text without taking it out of the field.
void removeSelection(QObject* pTextInput)
{
    const QVariant Start = pTextInput->property("selectionStart");
    const QVariant End = pTextInput->property("selectionEnd");
    if (pTextInput->metaObject()->indexOfMethod("remove(int,int)") >= 0)
    {
        QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, Start.toInt()), Q_ARG(int, End.toInt()));
        return;
    }
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(QVariant, Start), Q_ARG(QVariant, End));
}

std::shared_ptr<TTextCopyController>& sharedTextCopyController()
{
    static std::shared_ptr<TTextCopyController> pInstance;
    return pInstance;
}

} // namespace

TTextCopyController::TTextCopyController(QObject* pParent)
    : QObject(pParent)
{
}

std::shared_ptr<TTextCopyController> TTextCopyController::getSharedInstance()
{
    return sharedTextCopyController();
}

void TTextCopyController::setSharedInstance(std::shared_ptr<TTextCopyController> pController)
{
    sharedTextCopyController() = std::move(pController);
}

void TTextCopyController::cutFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    if (pTextInput == nullptr || !hasCopyableSelection(*pTextInput) || pTextInput->property("readOnly").toBool())
    {
        return;
    }
    const QString SelectedText = pTextInput->property("selectedText").toString();
    removeSelection(pTextInput);
    QMetaObject::invokeMethod(pTextInput, "deselect");
    emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTextToClipboard>(SelectedText));
}

void TTextCopyController::copyFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    if (pTextInput == nullptr || !hasCopyableSelection(*pTextInput))
    {
        return;
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTextToClipboard>(
        pTextInput->property("selectedText").toString()));
}

} // namespace norva::gamewindow

#include "moc_textcopycontroller.cpp"
