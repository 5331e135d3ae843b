#pragma once

#include "authentication/types/characterdata.h"
#include "authentication/types/characterlogindata.h"
#include "authentication/types/playsessiondata.h"
#include "authentication/types/surveydata.h"
#include "authentication/types/worlddata.h"
#include "trade/duepaymentinformation.h"

#include "input/actions/igameaction.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace norva::authentication
{

// What the login state machine asks of its dialogs. The login flow's dialog controllers stand
// behind these views; the machine only shows, closes and listens.

// A dialog in which the player types a short text: the two-factor token or the e-mail login code.
class ILoginTextEntryDialog : public QObject
{
    Q_OBJECT

public:
    ~ILoginTextEntryDialog() override;

    // Opens the dialog with Text pre-filled.
    virtual void showWithText(const QString& Text) = 0;
    virtual void close() = 0;
    // The text of the last confirmation.
    virtual QString getEnteredText() const = 0;
    // The info line under the text field (e-mail code dialog only).
    virtual void setAdditionalInfo(const QString& Text, bool Visible);
    // The resend button (e-mail code dialog only).
    virtual void setButtonVisible(bool Visible);

signals:
    void textEntered(QString Text);
    void abort();
    void buttonClicked();
};

// A notice shown after a successful login; dialogClosed moves on to the next.
class ILoginNoticeDialog : public QObject
{
    Q_OBJECT

public:
    ~ILoginNoticeDialog() override;

    virtual void createAndShow() = 0;

signals:
    void dialogClosed();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
};

// The survey invitation notice.
class ILoginSurveyDialog : public ILoginNoticeDialog
{
    Q_OBJECT

public:
    ~ILoginSurveyDialog() override;

    virtual void setSurvey(const TSurveyData& Survey) = 0;
    virtual void setShowAskLater(bool ShowAskLater) = 0;
};

// The notice of due character-trade payments.
class ILoginDuePaymentDialog : public ILoginNoticeDialog
{
    Q_OBJECT

public:
    ~ILoginDuePaymentDialog() override;

    virtual void setPayments(const std::vector<trade::TDuePaymentInformation>& Payments) = 0;
};

// The character list.
class ICharacterSelection : public QObject
{
    Q_OBJECT

public:
    ~ICharacterSelection() override;

    virtual void setLoginData(const TCharacterList& Characters, const TWorldList& Worlds,
                              const TPlaySessionData& PlaySessionData) = 0;
    virtual void setLastSelectedCharacterName(const QString& Name) = 0;
    virtual void setAccountPremiumStatus(int Status, uint16_t RemainingDays) = 0;
    virtual void setAccountStatus(int Status) = 0;
    // Confirms the character at once, without showing the list.
    virtual void selectCharacterDirectly(const TCharacterData& Character) = 0;
    virtual void showCharacterList() = 0;
    virtual void hideCharacterList() = 0;
    virtual void clearTutorialFlag(const QString& CharacterName) = 0;
    // The characters of the last confirmation, first one first.
    virtual std::vector<TCharacterLoginData> getConfirmedCharacters() const = 0;

signals:
    void requestCharacterLogin(norva::authentication::TCharacterLoginData CharacterLoginData);
    void abort();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
};

// The dialogs the login state machine drives besides its own message box.
struct TLoginDialogs
{
    std::shared_ptr<ICharacterSelection> pCharacterSelection;
    std::shared_ptr<ILoginTextEntryDialog> pTwoFactorTokenDialog;
    std::shared_ptr<ILoginTextEntryDialog> pEMailCodeDialog;
    std::shared_ptr<ILoginSurveyDialog> pSurveyDialog;
    std::shared_ptr<ILoginNoticeDialog> pReturnerDialog;
    std::shared_ptr<ILoginNoticeDialog> pEmergencyDialog;
    std::shared_ptr<ILoginDuePaymentDialog> pDuePaymentDialog;
};

} // namespace norva::authentication
