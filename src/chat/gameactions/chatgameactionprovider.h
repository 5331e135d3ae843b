#pragma once

#include "chat/chatentry.h"
#include "input/actions/igameaction.h"

#include <QString>

#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}

namespace norva::input
{
class TGenericChatGameActionProvider;
}

namespace norva::chat
{

class TChatChannelIdentifierBase;
class TChatChannelStorage;

// The actions of the chat: of one channel tab, of the secondary-chat selector (no identifier) and
// of one line in a channel. The report-typo entry needs the server's permission to report bugs,
// which the session passes on whenever the server states it.
class TChatGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                            std::shared_ptr<norva::input::TGenericChatGameActionProvider> pGenericChatProvider,
                            std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    virtual ~TChatGameActionProvider();

    // Without an identifier: one select-as-secondary entry per open channel, by display name.
    virtual TGameActions getGameActionsForChatChannel(const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier);
    // IsHelpChannel: the line is in the numbered channel 7. IsSecondaryView: the line is shown in
    // the secondary chat view.
    virtual TGameActions getGameActionsForChatEntry(const QString& MessageHtml, const TChatEntry& Entry,
                                                    const QString& SelectedText, const QString& OwnCharacterName,
                                                    bool IsHelpChannel, bool IsSecondaryView);
    virtual void setCanReportBugs(bool CanReportBugs);

private:
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<norva::input::TGenericChatGameActionProvider> m_pGenericChatProvider;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    bool m_CanReportBugs = false;
};

} // namespace norva::chat
