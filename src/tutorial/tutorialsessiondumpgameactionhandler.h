#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::tutorial
{

class TTutorialProgressUploader;

// Answers the tutorial's own actions: uploads each progress step (and announces the finished
// tutorial on "TutorialEnd"), and turns the tutorial mode on and off into the switch of the client
// options and of the context menus. GUI thread only.
class TTutorialSessiondumpGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TTutorialSessiondumpGameActionHandler(std::shared_ptr<TTutorialProgressUploader> pUploader,
                                          const QString& CharacterName);
    ~TTutorialSessiondumpGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    TTutorialProgressUploader* m_pUploaderRaw = nullptr;
    std::shared_ptr<TTutorialProgressUploader> m_pUploader;
    QString m_CharacterName;
};

} // namespace norva::tutorial
