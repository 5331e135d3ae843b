#pragma once

#include <QObject>

#include <memory>

namespace systemsurvey
{

class TFPSHistory;
class TFPSHistoryUploader;

// Uploads the collected samples at the upload rate and starts a new collection.
class TFPSHistoryController : public QObject
{
    Q_OBJECT

public:
    TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> pUploader, std::shared_ptr<TFPSHistory> pHistory,
                          int Renderer, QObject* pParent = nullptr);
    ~TFPSHistoryController() override;

public slots:
    // An empty history sends nothing.
    void uploadHistoryAndClearIt();

private:
    std::shared_ptr<TFPSHistoryUploader> m_pUploader;
    std::shared_ptr<TFPSHistory> m_pHistory;
    int m_Renderer;
};

} // namespace systemsurvey
