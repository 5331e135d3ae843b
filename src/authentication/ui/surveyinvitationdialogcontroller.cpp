#include "authentication/ui/surveyinvitationdialogcontroller.h"

#include "config/clientoptions.h"
#include "input/actions/gameactionopensurveyurl.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

namespace norva::authentication
{

TSurveyInvitationDialogController::TSurveyInvitationDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TSurveyInvitationDialogController::~TSurveyInvitationDialogController() = default;

void TSurveyInvitationDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml")));
}

void TSurveyInvitationDialogController::setSurvey(int32_t SurveyId, const QString& InvitationText,
                                                  const QString& SurveyLink, uint32_t DateSeconds)
{
    m_SurveyId = SurveyId;
    m_InvitationText = InvitationText;
    m_SurveyLink = SurveyLink;
    m_SurveyDate = DateSeconds;
    emit contentChanged();
}

void TSurveyInvitationDialogController::setShowAskLater(bool ShowAskLater)
{
    m_ShowAskLater = ShowAskLater;
    emit contentChanged();
}

QString TSurveyInvitationDialogController::getDateString() const
{
    const QDateTime Date = QDateTime::fromSecsSinceEpoch(m_SurveyDate).toLocalTime();
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(Date, QStringLiteral("MMMM d, yyyy"));
}

// Each answer is stored before the dialog closes, so the one dialogClosed finds it recorded.
void TSurveyInvitationDialogController::onYesClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenSurveyUrl>(m_SurveyId, m_SurveyLink));
    recordState(Answered);
    close();
}

void TSurveyInvitationDialogController::onNoClicked()
{
    recordState(Answered);
    close();
    emit abort();
}

void TSurveyInvitationDialogController::onAskLaterClicked()
{
    recordState(Postponed);
    close();
}

void TSurveyInvitationDialogController::recordState(int State)
{
    if (m_pClientOptions)
    {
        m_pClientOptions->setSurveyOptions(config::TSurveyInvitationOptions{static_cast<quint32>(m_SurveyId), State});
    }
    emit contentChanged();
}

} // namespace norva::authentication

#include "moc_surveyinvitationdialogcontroller.cpp"
