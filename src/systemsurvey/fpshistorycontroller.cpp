#include "systemsurvey/fpshistorycontroller.h"

#include "systemsurvey/fpshistory.h"
#include "systemsurvey/fpshistoryuploader.h"

namespace systemsurvey
{

TFPSHistoryController::TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> pUploader,
                                             std::shared_ptr<TFPSHistory> pHistory, int Renderer, QObject* pParent)
    : QObject(pParent)
    , m_pUploader(std::move(pUploader))
    , m_pHistory(std::move(pHistory))
    , m_Renderer(Renderer)
{
}

TFPSHistoryController::~TFPSHistoryController() = default;

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    if (m_pHistory->size() == 0)
    {
        return;
    }
    m_pUploader->uploadHistory(*m_pHistory, m_Renderer);
    m_pHistory->clear();
}

} // namespace systemsurvey

#include "moc_fpshistorycontroller.cpp"
