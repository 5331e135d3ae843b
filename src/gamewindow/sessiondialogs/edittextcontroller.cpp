#include "gamewindow/sessiondialogs/edittextcontroller.h"

#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/specialmeaningappearanceids.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/sessiondialogs/edittextuidata.h"
#include "input/actions/gameactionreportcharacter.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace norva::gamewindow
{

TEditTextController::TEditTextController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pUIData(std::make_unique<TEditTextUIData>())
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TEditTextController::~TEditTextController()
{
    // The dialog's QML reads the data object until it is gone.
    destroyQml();
}

QObject* TEditTextController::getModelData() const
{
    return m_pUIData.get();
}

void TEditTextController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    close();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    const auto pHandler = m_pGameSession->getEditTextProtocolMessageHandler();
    if (!pHandler)
    {
        return;
    }
    using Handler = game::TEditTextProtocolMessageHandler;
    m_Connections.add(
        connect(pHandler.get(), &Handler::requestEditTextDialog, this, &TEditTextController::showEditTextDialog));
    m_Connections.add(
        connect(pHandler.get(), &Handler::requestEditListDialog, this, &TEditTextController::showEditListDialog));
    m_Connections.add(connect(pHandler.get(), &Handler::requestEditGuildMessageDialog, this,
                              &TEditTextController::showEditGuildMessageDialog));
}

void TEditTextController::createQml()
{
    if (getDialogItem() != nullptr)
    {
        return;
    }
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/EditTextDialog.qml")));
}

void TEditTextController::open()
{
    close();
    createQml();
    show();
}

void TEditTextController::showEditTextDialog(
    game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
    std::shared_ptr<appearances::TObjectAppearanceInstance> pAppearanceInstance, QString TextAuthor,
    bool RecentlyTraded, QString TextDate)
{
    m_EditMode = ObjectText;
    m_EditIdentifier = EditIdentifier;
    m_EditListType = game::EEditListType{};
    m_TextAuthor = TextAuthor;

    const appearances::TAppearanceType* pType =
        pAppearanceInstance ? &pAppearanceInstance->getAppearanceType() : nullptr;
    const bool Writable = pType != nullptr && (pType->hasWrite() || (pType->hasWriteOnce() && Text.isEmpty()));

    QString Description;
    if (Text.isEmpty())
    {
        Description = Writable ? qtTrId("edit_text_writable") : qtTrId("edit_text_unwritable");
    }
    else if (TextAuthor.isEmpty())
    {
        Description = qtTrId("edit_text_no_author");
    }
    else if (TextDate.isEmpty())
    {
        Description = qtTrId("edit_text_name_only").arg(TextAuthor);
    }
    else
    {
        Description = qtTrId("edit_text_name_plus_date").arg(TextAuthor, TextDate);
    }
    if (Writable)
    {
        Description += QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");
    }

    TEditTextUIData::TValues Values;
    Values.dialogCaption = Writable ? qtTrId("edit_text_caption") : qtTrId("edit_text_show_text");
    Values.editText = Text;
    Values.editDescription = Description;
    Values.maximumEditTextLength = static_cast<int32_t>(MaximumTextLength);
    Values.textIsEditable = Writable;
    Values.showPhishingWarning = pType != nullptr &&
                                 pType->getId() == appearances::TSpecialMeaningAppearanceIds::StampedLetterId &&
                                 !TextAuthor.isEmpty();
    Values.showRecentlyTradedWarning = RecentlyTraded;
    Values.showReportButton = pType != nullptr && pType->isReportable() && !Text.isEmpty() && !TextAuthor.isEmpty();
    Values.object = std::move(pAppearanceInstance);
    m_pUIData->setValues(std::move(Values));
    open();
}

void TEditTextController::showEditListDialog(game::TEditIdentifier EditIdentifier, QString Text,
                                             game::EEditListType EditListType)
{
    m_EditMode = NameList;
    m_EditIdentifier = EditIdentifier;
    m_EditListType = EditListType;
    m_TextAuthor.clear();
    TEditTextUIData::TValues Values;
    Values.dialogCaption = qtTrId("edit_text_edit_list");
    Values.editText = Text;
    Values.editDescription = qtTrId("edit_text_one_per_line");
    Values.maximumEditTextLength = MaximumListLength;
    Values.textIsEditable = true;
    m_pUIData->setValues(std::move(Values));
    open();
}

void TEditTextController::showEditGuildMessageDialog(QString Text)
{
    m_EditMode = GuildMessage;
    m_EditIdentifier = 0;
    m_EditListType = game::EEditListType{};
    m_TextAuthor.clear();
    TEditTextUIData::TValues Values;
    Values.dialogCaption = qtTrId("edit_text_caption");
    Values.editText = Text;
    Values.maximumEditTextLength = MaximumGuildMessageLength;
    Values.textIsEditable = true;
    m_pUIData->setValues(std::move(Values));
    open();
}

void TEditTextController::showReadOnlyText(QString DialogCaption, QString Text)
{
    m_EditMode = ObjectText;
    m_EditIdentifier = 0;
    m_EditListType = game::EEditListType{};
    m_TextAuthor.clear();
    TEditTextUIData::TValues Values;
    Values.dialogCaption = DialogCaption;
    Values.maximumEditTextLength = Text.length();
    Values.editText = Text;
    Values.textIsEditable = false;
    m_pUIData->setValues(std::move(Values));
    open();
}

void TEditTextController::submitNewText(QString NewText)
{
    close();
    m_pUIData->dropObject();
    if (!m_pGameSession)
    {
        return;
    }
    const auto pHandler = m_pGameSession->getEditTextProtocolMessageHandler();
    if (!pHandler)
    {
        return;
    }
    switch (m_EditMode)
    {
    case ObjectText:
    {
        protobuf::protocol::GameclientMessageEditText Message;
        Message.set_edit_identifier(m_EditIdentifier);
        Message.set_text(NewText.toStdString());
        emit pHandler->sendEditText(Message);
        return;
    }
    case NameList:
        pHandler->sendEditListAnswer(m_EditIdentifier, NewText, m_EditListType);
        return;
    case GuildMessage:
    {
        protobuf::protocol::GameclientMessageEditGuildMessage Message;
        Message.set_text(NewText.toStdString());
        emit pHandler->sendEditGuildMessage(Message);
        return;
    }
    default:
        return;
    }
}

void TEditTextController::abortEditing()
{
    close();
    m_pUIData->dropObject();
}

void TEditTextController::reportText()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionReportText>(m_TextAuthor, m_EditIdentifier, m_pUIData->getEditText()));
}

} // namespace norva::gamewindow

#include "moc_edittextcontroller.cpp"
