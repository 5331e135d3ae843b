#pragma once

#include "authentication/types/characterdata.h"
#include "authentication/types/gameserverloginrequestdata.h"
#include "authentication/types/playsessiondata.h"
#include "authentication/types/surveydata.h"
#include "authentication/types/worlddata.h"
#include "shared/jsondocumentuploaderbase.h"
#include "trade/duepaymentinformation.h"

#include <QJsonDocument>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace shared
{
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::authentication
{

class TAuthenticationJsonDocumentHelper;

// The exchange with the login web service: posts the login and e-mail code requests, turns each
// reply into one signal, and keeps the decoded data of the last successful login for the login
// state machine and the character list.
class TLoginRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TLoginRequestUploader(QUrl Url, std::shared_ptr<TAuthenticationJsonDocumentHelper> pJsonHelper,
                          std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                          std::shared_ptr<::shared::IClockService> pClockService,
                          std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TLoginRequestUploader() override;

    // The uploader with its own JSON helper and sender.
    static std::shared_ptr<TLoginRequestUploader> create(QUrl Url,
                                                         std::shared_ptr<::shared::IClockService> pClockService,
                                                         std::shared_ptr<config::TClientOptions> pClientOptions);

    virtual void uploadLoginRequest(const TGameserverLoginRequestData& Credentials);
    virtual void uploadEMailCodeRequest(const QString& EMail, const QString& Password);
    virtual void clearTutorialFlag(const QString& CharacterName);
    virtual void setTournamentTicketPurchaseState(int State);
    // An empty pointer first takes the played character's state from the held session.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    virtual void updateCharacterFromGameSession();

    // The file of the important balancing notice ("id", "dateOfCurrentChanges"); the deployment's
    // resource unless set.
    void setImportantBalancingNoticeFile(const QString& FileName) { m_BalancingNoticeFile = FileName; }

    const QUrl& getUrl() const { return m_Url; }
    const std::shared_ptr<TAuthenticationJsonDocumentHelper>& getJsonHelper() const { return m_pJsonHelper; }
    const TCharacterList& getCharacters() const { return m_Characters; }
    const TWorldList& getWorlds() const { return m_Worlds; }
    const TPlaySessionData& getPlaySessionData() const { return m_PlaySessionData; }
    const std::optional<TSurveyData>& getSurvey() const { return m_Survey; }
    const std::vector<trade::TDuePaymentInformation>& getCharacterTradePayments() const { return m_Payments; }
    bool hasReturnerNotification() const { return m_ReturnerNotification; }
    bool showImportantBalancingNotice() const { return m_ShowImportantBalancingNotice; }
    bool showResendButton() const { return m_ShowResendButton; }

signals:
    void loginSuccessful(norva::authentication::TCharacterList CharacterList, norva::authentication::TWorldList Worlds,
                         norva::authentication::TPlaySessionData PlaySessionData);
    void loginFailed(QString ErrorMessage);
    void loginFailedDueToMissingTwoFactorToken();
    void loginFailedDueToMissingEMailLoginCode();
    void loginFailedDueToInvalidServerResponse();
    void tooManyEmailCodeRequests();
    void alreadyRequestedEMailCodeRecently();
    void emailCodeRequestSuccessful(bool Value);

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    // An empty URL or one that is not http or https fails the request with a message that says so.
    bool refuseUnusableUrl();
    // Whether the important balancing notice of the deployment is recent and not yet seen.
    bool isImportantBalancingNoticeDue() const;

    QUrl m_Url;
    std::shared_ptr<TAuthenticationJsonDocumentHelper> m_pJsonHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    TCharacterList m_Characters;
    TWorldList m_Worlds;
    TPlaySessionData m_PlaySessionData;
    std::optional<TSurveyData> m_Survey;
    std::vector<trade::TDuePaymentInformation> m_Payments;
    bool m_ReturnerNotification = false;
    bool m_ShowImportantBalancingNotice = false;
    bool m_ShowResendButton = false;
    QString m_BalancingNoticeFile = QStringLiteral(":/data/ImportantBalancingMessageData.json");
};

} // namespace norva::authentication

Q_DECLARE_METATYPE(norva::authentication::TCharacterList)
Q_DECLARE_METATYPE(norva::authentication::TWorldList)
