#pragma once

#include "authentication/types/characterdata.h"
#include "authentication/types/gameserverloginrequestdata.h"
#include "authentication/types/playsessiondata.h"
#include "authentication/types/surveydata.h"
#include "authentication/types/worlddata.h"
#include "shared/orderedjsonobject.h"
#include "trade/duepaymentinformation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace norva::authentication
{

// Writes the two requests of the login web service and reads every part of its replies. Reads
// never throw: a value of the wrong JSON type counts as missing, a malformed entry is skipped.
class TAuthenticationJsonDocumentHelper
{
public:
    virtual ~TAuthenticationJsonDocumentHelper();

    // {"type":"login","email","password",["token"],["emailcode"],"stayloggedin"}, in this order, as
    // the service reads them; the token and the e-mail code only when not empty.
    virtual ::shared::TOrderedJsonObject createLoginRequest(const TGameserverLoginRequestData& Credentials) const;
    // {"type":"emailcoderequest","email","password"}, in this order.
    virtual ::shared::TOrderedJsonObject createEMailCodeRequest(const QString& EMail, const QString& Password) const;
    // False (and the world untouched) when a required key is missing.
    virtual bool readWorld(const QJsonObject& Object, TWorldData& World) const;
    // False when "name" or "worldid" is missing.
    virtual bool readCharacter(const QJsonObject& Object, TCharacterData& Character) const;
    virtual void readPlayData(const QJsonObject& Reply, TCharacterList& Characters, TWorldList& Worlds) const;
    virtual void readSession(const QJsonObject& Reply, TPlaySessionData& Session) const;
    virtual bool readSurvey(const QJsonObject& Reply, TSurveyData& Survey) const;
    virtual bool readReturnerNotification(const QJsonObject& Reply) const;
    virtual bool readShowResendButton(const QJsonObject& Reply, bool& ShowResendButton) const;
    virtual bool readCharacterTradePayments(const QJsonObject& Reply,
                                            std::vector<trade::TDuePaymentInformation>& Payments) const;
    // True when "emailcoderequestsuccessful" is present; its value goes to Successful.
    virtual bool readEMailCodeRequestSuccessful(const QJsonObject& Reply, bool& Successful) const;
};

} // namespace norva::authentication
