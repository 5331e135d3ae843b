#include "input/actions/gameactionopenurl.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenUrl::TGameActionOpenUrl(const QString& Url)
    : m_Url(Url)
{
}

int32_t TGameActionOpenUrl::getType() const
{
    return GameActionType::OpenUrl;
}

const QString& TGameActionOpenUrl::getUrl() const
{
    return m_Url;
}

} // namespace norva::input
