#include "input/actions/gameactionsessiondumpstart.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSessiondumpStart::TGameActionSessiondumpStart(const QUrl& SessiondumpUrl, const QUrl& HintsUrl,
                                                         int32_t FileSize, int64_t DurationMilliseconds, int32_t Mode,
                                                         int32_t StartValue)
    : m_SessiondumpUrl(SessiondumpUrl)
    , m_HintsUrl(HintsUrl)
    , m_FileSize(FileSize)
    , m_DurationMilliseconds(DurationMilliseconds)
    , m_Mode(Mode)
    , m_StartValue(StartValue)
{
}

int32_t TGameActionSessiondumpStart::getType() const
{
    return GameActionType::SessiondumpStart;
}

} // namespace norva::input
