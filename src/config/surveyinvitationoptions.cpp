#include "config/surveyinvitationoptions.h"

#include "shared/jsonvalidatorgetters.h"

namespace norva::config
{

QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& Options)
{
    QJsonObject Object;
    Object.insert(QStringLiteral("id"), double(Options.surveyId));
    Object.insert(QStringLiteral("status"), Options.status);
    return Object;
}

TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& Object)
{
    TSurveyInvitationOptions Options;
    const double Id = ::shared::getJsonDoubleInRange(Object, QStringLiteral("id"), 0.0, 4294967295.0, 0.0);
    Options.surveyId = quint32(Id);
    Options.status = ::shared::getJsonIntInRange(Object, QStringLiteral("status"), 0, 2, 0);
    return Options;
}

} // namespace norva::config
