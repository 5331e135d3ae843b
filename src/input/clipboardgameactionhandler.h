#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

namespace norva::config
{
class TClientOptions;
}
namespace norva::shared
{
class TNorvaClipboardHelper;
class TNorvaUrlTools;
} // namespace norva::shared

namespace norva::input
{

class TGameActionCopyTextToClipboard;

// Copies texts to the system clipboard. A chat line or other untrusted text that may hold a link
// is first offered for confirmation (while the player keeps the link-copy warning on); creature
// names and the client's own texts are copied as they are. Lives for the whole run.
class TClipboardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TClipboardGameActionHandler(std::shared_ptr<norva::shared::TNorvaClipboardHelper> ClipboardHelper,
                                std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                                std::shared_ptr<norva::shared::TNorvaUrlTools> UrlTools);
    ~TClipboardGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleCopyTextToClipboardGameAction(std::shared_ptr<norva::input::TGameActionCopyTextToClipboard> pGameAction);
    void handleCopyTrustedTextToClipboardGameAction(
        std::shared_ptr<norva::input::TGameActionCopyTextToClipboard> pGameAction);

private:
    std::shared_ptr<norva::shared::TNorvaClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::shared::TNorvaUrlTools> m_pUrlTools;
};

} // namespace norva::input
