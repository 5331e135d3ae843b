#pragma once

#include "input/actions/igameaction.h"

#include <QString>

namespace norva::input
{

// Type 179: open a survey page, given by its number and the player's token.
class TGameActionOpenSurveyUrl : public IGameAction
{
public:
    TGameActionOpenSurveyUrl(int32_t SurveyNumber, const QString& Token);

    int32_t getType() const override;
    int32_t getSurveyNumber() const;
    const QString& getToken() const;

private:
    int32_t m_SurveyNumber;
    QString m_Token;
};

} // namespace norva::input
