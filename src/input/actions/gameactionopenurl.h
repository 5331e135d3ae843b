#pragma once

#include "input/actions/igameaction.h"

#include <QString>

namespace norva::input
{

// Type 186: open a web address given as text (a link the player clicked).
class TGameActionOpenUrl : public IGameAction
{
public:
    explicit TGameActionOpenUrl(const QString& Url);

    int32_t getType() const override;
    const QString& getUrl() const;

private:
    QString m_Url;
};

} // namespace norva::input
