#pragma once

#include <QJsonObject>
#include <QtGlobal>

namespace norva::config
{

// The last survey invitation the player answered and how (status 0 to 2).
struct TSurveyInvitationOptions
{
    quint32 surveyId = 0;
    int status = 2;

    bool operator==(const TSurveyInvitationOptions& Other) const
    {
        return surveyId == Other.surveyId && status == Other.status;
    }
    bool operator!=(const TSurveyInvitationOptions& Other) const { return !(*this == Other); }
};

// The "survey" section.
QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions& Options);
TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject& Object);

} // namespace norva::config
