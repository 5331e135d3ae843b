#include "authentication/logindialogviews.h"

#include "authentication/ui/characterselectioncontroller.h"
#include "authentication/ui/charactertradeduepaymentdialogcontroller.h"
#include "authentication/ui/emergencydialogcontroller.h"
#include "authentication/ui/returnerrewarddialogcontroller.h"
#include "authentication/ui/surveyinvitationdialogcontroller.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/twofactoremailcodeentertextdialogcontroller.h"

namespace norva::authentication
{

TCharacterSelectionView::TCharacterSelectionView(std::shared_ptr<TCharacterSelectionController> pController)
    : m_pController(std::move(pController))
{
    connect(m_pController.get(), &TCharacterSelectionController::requestCharacterLogin, this,
            &ICharacterSelection::requestCharacterLogin);
    connect(m_pController.get(), &TCharacterSelectionController::abort, this, &ICharacterSelection::abort);
    connect(m_pController.get(), &TCharacterSelectionController::publishGameAction, this,
            &ICharacterSelection::publishGameAction);
}

TCharacterSelectionView::~TCharacterSelectionView() = default;

void TCharacterSelectionView::setLoginData(const TCharacterList& Characters, const TWorldList& Worlds,
                                           const TPlaySessionData& PlaySessionData)
{
    m_pController->setLoginData(Characters, Worlds, PlaySessionData);
}

void TCharacterSelectionView::setLastSelectedCharacterName(const QString& Name)
{
    m_pController->setLastSelectedCharacterName(Name);
}

void TCharacterSelectionView::setAccountPremiumStatus(int Status, uint16_t RemainingDays)
{
    m_pController->setAccountPremiumStatus(Status, RemainingDays);
}

void TCharacterSelectionView::setAccountStatus(int Status)
{
    m_pController->setAccountStatus(Status);
}

void TCharacterSelectionView::selectCharacterDirectly(const TCharacterData& Character)
{
    m_pController->selectCharacterDirectly(Character);
}

void TCharacterSelectionView::showCharacterList()
{
    m_pController->showCharacterList();
}

void TCharacterSelectionView::hideCharacterList()
{
    m_pController->hideCharacterList();
}

void TCharacterSelectionView::clearTutorialFlag(const QString& CharacterName)
{
    m_pController->clearTutorialFlag(CharacterName);
}

std::vector<TCharacterLoginData> TCharacterSelectionView::getConfirmedCharacters() const
{
    return m_pController->getConfirmedCharacters();
}

TTwoFactorTokenDialogView::TTwoFactorTokenDialogView(
    std::shared_ptr<contracts::TGenericEnterTextDialogController> pController)
    : m_pController(std::move(pController))
{
    connect(m_pController.get(), &contracts::TGenericEnterTextDialogController::textEntered, this,
            &ILoginTextEntryDialog::textEntered);
    connect(m_pController.get(), &contracts::TGenericEnterTextDialogController::abort, this,
            &ILoginTextEntryDialog::abort);
}

TTwoFactorTokenDialogView::~TTwoFactorTokenDialogView() = default;

void TTwoFactorTokenDialogView::showWithText(const QString& Text)
{
    m_pController->showDialog(Text);
}

void TTwoFactorTokenDialogView::close()
{
    m_pController->close();
}

QString TTwoFactorTokenDialogView::getEnteredText() const
{
    return m_pController->getEnteredText();
}

TEMailCodeDialogView::TEMailCodeDialogView(
    std::shared_ptr<contracts::TTwoFactorEMailCodeEnterTextDialogController> pController)
    : m_pController(std::move(pController))
{
    connect(m_pController.get(), &contracts::TTwoFactorEMailCodeEnterTextDialogController::textEntered, this,
            &ILoginTextEntryDialog::textEntered);
    connect(m_pController.get(), &contracts::TTwoFactorEMailCodeEnterTextDialogController::abort, this,
            &ILoginTextEntryDialog::abort);
    connect(m_pController.get(), &contracts::TTwoFactorEMailCodeEnterTextDialogController::buttonClicked, this,
            &ILoginTextEntryDialog::buttonClicked);
}

TEMailCodeDialogView::~TEMailCodeDialogView() = default;

void TEMailCodeDialogView::showWithText(const QString& Text)
{
    m_pController->showDialog(Text);
}

void TEMailCodeDialogView::close()
{
    m_pController->close();
}

QString TEMailCodeDialogView::getEnteredText() const
{
    return m_pController->getEnteredText();
}

void TEMailCodeDialogView::setAdditionalInfo(const QString& Text, bool Visible)
{
    m_pController->setAdditionalInfo(Text, Visible);
}

void TEMailCodeDialogView::setButtonVisible(bool Visible)
{
    m_pController->setButtonVisible(Visible);
}

TNoticeDialogView::TNoticeDialogView(std::shared_ptr<contracts::TDialogControllerBase> pController)
    : m_pController(std::move(pController))
{
    connect(m_pController.get(), &contracts::TDialogControllerBase::dialogClosed, this,
            &ILoginNoticeDialog::dialogClosed);
}

TNoticeDialogView::~TNoticeDialogView() = default;

void TNoticeDialogView::createAndShow()
{
    m_pController->createQml();
    m_pController->show();
}

TCharacterTradeDuePaymentDialogView::TCharacterTradeDuePaymentDialogView(
    std::shared_ptr<TCharacterTradeDuePaymentDialogController> pController)
    : m_pController(std::move(pController))
{
    connect(m_pController.get(), &TCharacterTradeDuePaymentDialogController::dialogClosed, this,
            &ILoginNoticeDialog::dialogClosed);
}

TCharacterTradeDuePaymentDialogView::~TCharacterTradeDuePaymentDialogView() = default;

void TCharacterTradeDuePaymentDialogView::createAndShow()
{
    m_pController->createQml();
    m_pController->show();
}

void TCharacterTradeDuePaymentDialogView::setPayments(const std::vector<trade::TDuePaymentInformation>& Payments)
{
    m_pController->getModel().setValues(Payments);
}

TSurveyDialogView::TSurveyDialogView(std::shared_ptr<TSurveyInvitationDialogController> pController)
    : m_pController(std::move(pController))
{
    connect(m_pController.get(), &TSurveyInvitationDialogController::dialogClosed, this,
            &ILoginNoticeDialog::dialogClosed);
    connect(m_pController.get(), &TSurveyInvitationDialogController::publishGameAction, this,
            &ILoginNoticeDialog::publishGameAction);
}

TSurveyDialogView::~TSurveyDialogView() = default;

void TSurveyDialogView::createAndShow()
{
    m_pController->createQml();
    m_pController->show();
}

void TSurveyDialogView::setSurvey(const TSurveyData& Survey)
{
    m_pController->setSurvey(static_cast<int32_t>(Survey.id), Survey.invitationText, Survey.invitationToken,
                             Survey.endTimestamp);
}

void TSurveyDialogView::setShowAskLater(bool ShowAskLater)
{
    m_pController->setShowAskLater(ShowAskLater);
}

TLoginDialogs createLoginDialogViews(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                     std::shared_ptr<config::TClientOptions> pClientOptions)
{
    // The token has at most 8 characters, the e-mail code 6.
    constexpr uint32_t TokenLength = 8;
    constexpr int32_t EMailCodeLength = 6;
    TLoginDialogs Dialogs;
    Dialogs.pCharacterSelection =
        std::make_shared<TCharacterSelectionView>(std::make_shared<TCharacterSelectionController>(
            pQmlEngine, pParentItem, nullptr, pClientOptions));
    Dialogs.pTwoFactorTokenDialog =
        std::make_shared<TTwoFactorTokenDialogView>(std::make_shared<contracts::TGenericEnterTextDialogController>(
            qtTrId("request_two_factor_token_caption"), qtTrId("request_two_factor_token_text"), TokenLength,
            pQmlEngine, pParentItem));
    auto pEMailCode = std::make_shared<contracts::TTwoFactorEMailCodeEnterTextDialogController>(
        qtTrId("request_two_factor_email_code_caption"), qtTrId("request_two_factor_email_code_text"),
        qtTrId("request_two_factor_email_code_request_new_code_button_text"), EMailCodeLength, pQmlEngine, pParentItem);
    pEMailCode->setButtonVisible(false);
    Dialogs.pEMailCodeDialog = std::make_shared<TEMailCodeDialogView>(std::move(pEMailCode));
    Dialogs.pReturnerDialog = std::make_shared<TNoticeDialogView>(
        std::make_shared<TReturnerRewardDialogController>(pQmlEngine, pParentItem));
    Dialogs.pEmergencyDialog = std::make_shared<TNoticeDialogView>(
        std::make_shared<TEmergencyDialogController>(pQmlEngine, pParentItem, pClientOptions));
    Dialogs.pDuePaymentDialog = std::make_shared<TCharacterTradeDuePaymentDialogView>(
        std::make_shared<TCharacterTradeDuePaymentDialogController>(pQmlEngine, pParentItem,
                                                                                pClientOptions));
    Dialogs.pSurveyDialog = std::make_shared<TSurveyDialogView>(
        std::make_shared<TSurveyInvitationDialogController>(pQmlEngine, pParentItem, pClientOptions));
    return Dialogs;
}

} // namespace norva::authentication

#include "moc_logindialogviews.cpp"
