#pragma once

#include "input/actions/igameactioncontext.h"

#include <QString>

namespace norva::input
{

// Kind 7: a keyword in a non-player character's chat.
class TLocationNPCChatKeywordGameActionContext : public IGameActionContext
{
public:
    explicit TLocationNPCChatKeywordGameActionContext(const QString& Keyword)
        : m_Keyword(Keyword)
    {
    }

    int32_t getContextType() const override { return LocationNpcChatKeyword; }
    const QString& getKeyword() const { return m_Keyword; }

private:
    QString m_Keyword;
};

} // namespace norva::input
