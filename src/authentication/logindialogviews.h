#pragma once

#include "authentication/logindialogs.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TDialogControllerBase;
class TGenericEnterTextDialogController;
class TTwoFactorEMailCodeEnterTextDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
}
namespace norva::authentication
{

class TCharacterSelectionController;
class TCharacterTradeDuePaymentDialogController;
class TSurveyInvitationDialogController;

// The dialog controllers behind the login state machine's views: each view passes
// the machine's calls to its controller and the controller's signals back to the machine.

// The character list dialog.
class TCharacterSelectionView : public ICharacterSelection
{
    Q_OBJECT

public:
    explicit TCharacterSelectionView(std::shared_ptr<TCharacterSelectionController> pController);
    ~TCharacterSelectionView() override;

    void setLoginData(const TCharacterList& Characters, const TWorldList& Worlds,
                      const TPlaySessionData& PlaySessionData) override;
    void setLastSelectedCharacterName(const QString& Name) override;
    void setAccountPremiumStatus(int Status, uint16_t RemainingDays) override;
    void setAccountStatus(int Status) override;
    void selectCharacterDirectly(const TCharacterData& Character) override;
    void showCharacterList() override;
    void hideCharacterList() override;
    void clearTutorialFlag(const QString& CharacterName) override;
    std::vector<TCharacterLoginData> getConfirmedCharacters() const override;

    const std::shared_ptr<TCharacterSelectionController>& getController() const { return m_pController; }

private:
    std::shared_ptr<TCharacterSelectionController> m_pController;
};

// The reminder of due character-trade payments. The machine fills it from the login reply and
// shows it unless the player silenced it.
class TCharacterTradeDuePaymentDialogView : public ILoginDuePaymentDialog
{
    Q_OBJECT

public:
    explicit TCharacterTradeDuePaymentDialogView(
        std::shared_ptr<TCharacterTradeDuePaymentDialogController> pController);
    ~TCharacterTradeDuePaymentDialogView() override;

    void createAndShow() override;
    void setPayments(const std::vector<trade::TDuePaymentInformation>& Payments) override;

    const std::shared_ptr<TCharacterTradeDuePaymentDialogController>& getController() const
    {
        return m_pController;
    }

private:
    std::shared_ptr<TCharacterTradeDuePaymentDialogController> m_pController;
};

// A notice without data of its own (the returner reward notice, the important balancing message):
// the machine shows it when the login reply asks for it, and its close moves the login on.
class TNoticeDialogView : public ILoginNoticeDialog
{
    Q_OBJECT

public:
    explicit TNoticeDialogView(std::shared_ptr<contracts::TDialogControllerBase> pController);
    ~TNoticeDialogView() override;

    void createAndShow() override;

    const std::shared_ptr<contracts::TDialogControllerBase>& getController() const { return m_pController; }

private:
    std::shared_ptr<contracts::TDialogControllerBase> m_pController;
};

// The survey invitation; the machine decides from the client options whether it is shown.
class TSurveyDialogView : public ILoginSurveyDialog
{
    Q_OBJECT

public:
    explicit TSurveyDialogView(std::shared_ptr<TSurveyInvitationDialogController> pController);
    ~TSurveyDialogView() override;

    void createAndShow() override;
    void setSurvey(const TSurveyData& Survey) override;
    void setShowAskLater(bool ShowAskLater) override;

    const std::shared_ptr<TSurveyInvitationDialogController>& getController() const
    {
        return m_pController;
    }

private:
    std::shared_ptr<TSurveyInvitationDialogController> m_pController;
};

// The two-factor token dialog: a text dialog without info line or resend button.
class TTwoFactorTokenDialogView : public ILoginTextEntryDialog
{
    Q_OBJECT

public:
    explicit TTwoFactorTokenDialogView(std::shared_ptr<contracts::TGenericEnterTextDialogController> pController);
    ~TTwoFactorTokenDialogView() override;

    void showWithText(const QString& Text) override;
    void close() override;
    QString getEnteredText() const override;

    const std::shared_ptr<contracts::TGenericEnterTextDialogController>& getController() const
    {
        return m_pController;
    }

private:
    std::shared_ptr<contracts::TGenericEnterTextDialogController> m_pController;
};

// The e-mail login code dialog, with its info line and the button that asks for a new code.
class TEMailCodeDialogView : public ILoginTextEntryDialog
{
    Q_OBJECT

public:
    explicit TEMailCodeDialogView(
        std::shared_ptr<contracts::TTwoFactorEMailCodeEnterTextDialogController> pController);
    ~TEMailCodeDialogView() override;

    void showWithText(const QString& Text) override;
    void close() override;
    QString getEnteredText() const override;
    void setAdditionalInfo(const QString& Text, bool Visible) override;
    void setButtonVisible(bool Visible) override;

    const std::shared_ptr<contracts::TTwoFactorEMailCodeEnterTextDialogController>& getController() const
    {
        return m_pController;
    }

private:
    std::shared_ptr<contracts::TTwoFactorEMailCodeEnterTextDialogController> m_pController;
};

// The login dialogs: the character list, the two-factor token and e-mail code
// dialogs and the notices after a login (returner reward, balancing message, survey), each created
// under pParentItem (the game window's dialog placeholder). The due payment notice has no dialog
// here; the machine passes over it.
TLoginDialogs createLoginDialogViews(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                     std::shared_ptr<config::TClientOptions> pClientOptions);

} // namespace norva::authentication
