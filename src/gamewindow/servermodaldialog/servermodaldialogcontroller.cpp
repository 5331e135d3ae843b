#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"

#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QQmlEngine>
#include <QUrl>

namespace norva::gamewindow
{

namespace
{

template <typename TList>
QStringList labelsOf(const TList& Entries)
{
    QStringList Labels;
    for (const auto& Entry : Entries)
    {
        Labels.append(Entry.label);
    }
    return Labels;
}

template <typename TList>
int idAt(const TList& Entries, int Index)
{
    if (Index < 0 || Index >= static_cast<int>(Entries.size()))
    {
        return TServerModalDialogController::NoSelectionId;
    }
    return Entries[static_cast<std::size_t>(Index)].id;
}

} // namespace

TServerModalDialogController::TServerModalDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                           QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<norva::game::TServerModalDialogData>("norva::game::TServerModalDialogData");
}

TServerModalDialogController::~TServerModalDialogController()
{
    m_Connections.disconnectAll();
}

void TServerModalDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/ServerModalDialog.qml")));
}

void TServerModalDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    if (pGameSession || !m_Dialog.keepOpen)
    {
        close();
    }
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(), &norva::game::TServerModalDialogProtocolMessageHandler::openModalDialog,
                                  this, &TServerModalDialogController::showDialog));
    }
}

void TServerModalDialogController::showDialog(norva::game::TServerModalDialogData ModalDialogData)
{
    close();
    m_Dialog = std::move(ModalDialogData);
    createQml();
    show();
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    const int ChoiceId = idAt(m_Dialog.choices, SelectionIndex);
    const int ButtonId = idAt(m_Dialog.buttons, ButtonIndex);
    if (m_pGameSession)
    {
        if (const auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler())
        {
            pHandler->answerModalDialog(m_Dialog.dialogId, static_cast<std::uint32_t>(ButtonId),
                                        static_cast<std::uint32_t>(ChoiceId));
        }
    }
    close();
}

QStringList TServerModalDialogController::getSelectionList() const
{
    return labelsOf(m_Dialog.choices);
}

QStringList TServerModalDialogController::getAnswerButtons() const
{
    return labelsOf(m_Dialog.buttons);
}

void registerServerModalDialogQmlTypes()
{
    static const bool Registered = []
    {
        qmlRegisterUncreatableType<TServerModalDialogController>(
            qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
            qmlcomponents::QmlTypesModuleMinorVersion, "ServerModalDialogController",
            QStringLiteral("ServerModalDialogController is created by the program and handed to its QML"));
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::gamewindow

#include "moc_servermodaldialogcontroller.cpp"
