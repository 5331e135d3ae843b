#include "tutorial/ui/tutorialhintdialogcontroller.h"

#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactiontype.h"

#include <QDebug>
#include <QUrl>

namespace norva::tutorial
{

TTutorialHintDialogController::THint TTutorialHintDialogController::hint(int Index)
{
    static const THint Hints[HintCount] = {
        {"/images/tutorialhints/hint_01_alternativecontrols.png", "tutorialhintdialog_caption_alternative_controls"},
        {"/images/tutorialhints/hint_02_welcometozuvuredu.png", "tutorialhintdialog_caption_welcome_to_zuvuredu"},
        {"/images/tutorialhints/hint_03_vocationknight.png", "tutorialhintdialog_caption_vocation_change"},
        {"/images/tutorialhints/hint_04_vocationpaladin.png", "tutorialhintdialog_caption_vocation_change"},
        {"/images/tutorialhints/hint_05_vocationsorcerer.png", "tutorialhintdialog_caption_vocation_change"},
        {"/images/tutorialhints/hint_06_vocationdruid.png", "tutorialhintdialog_caption_vocation_change"},
    };
    return Index >= 0 && Index < HintCount ? Hints[Index] : THint{"", ""};
}

TTutorialHintDialogController::TTutorialHintDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                             QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<std::shared_ptr<norva::input::IGameAction>>();
}

TTutorialHintDialogController::~TTutorialHintDialogController() = default;

void TTutorialHintDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/TutorialHintDialog.qml")));
}

void TTutorialHintDialogController::setCaption(const QString& Caption)
{
    if (Caption != m_Caption)
    {
        m_Caption = Caption;
        emit displayDataChanged();
    }
}

void TTutorialHintDialogController::setImagePath(const QString& ImagePath)
{
    if (ImagePath != m_ImagePath)
    {
        m_ImagePath = ImagePath;
        emit displayDataChanged();
    }
}

void TTutorialHintDialogController::requestClose()
{
    close();
}

void TTutorialHintDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    const auto* pHint = dynamic_cast<const norva::input::TGameActionShowTutorialHint*>(pGameAction.get());
    if (pHint == nullptr || pHint->getType() != norva::input::GameActionType::ShowTutorialHint)
    {
        return;
    }
    const int Index = pHint->getHintIndex();
    if (Index >= 0 && Index < HintCount)
    {
        m_Caption = qtTrId(hint(Index).captionId);
        m_ImagePath = QString::fromLatin1(hint(Index).imagePath);
        emit displayDataChanged();
    }
    else
    {
        m_Caption.clear();
        m_ImagePath.clear();
    }
    if (!m_Caption.isEmpty() && !m_ImagePath.isEmpty())
    {
        qInfo() << "Showing the tutorial hint" << Index;
        createQml();
        show();
    }
}

} // namespace norva::tutorial

#include "moc_tutorialhintdialogcontroller.cpp"
