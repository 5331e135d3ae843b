#include "input/actions/gameactionopensurveyurl.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenSurveyUrl::TGameActionOpenSurveyUrl(int32_t SurveyNumber, const QString& Token)
    : m_SurveyNumber(SurveyNumber)
    , m_Token(Token)
{
}

int32_t TGameActionOpenSurveyUrl::getType() const
{
    return GameActionType::OpenSurveyUrl;
}

int32_t TGameActionOpenSurveyUrl::getSurveyNumber() const
{
    return m_SurveyNumber;
}

const QString& TGameActionOpenSurveyUrl::getToken() const
{
    return m_Token;
}

} // namespace norva::input
