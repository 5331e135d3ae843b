#pragma once

#include "cyclopedia/ui/tab/icyclopediadialogtab.h"

#include <QString>
#include <QStringList>

namespace cyclopediadialogtest
{

// A tab that records what the dialog asks of it and captures the state the test gives it.
class TRecordingCyclopediaTab : public norva::cyclopedia::ICyclopediaDialogTab
{
public:
    TRecordingCyclopediaTab(QString Name, norva::cyclopedia::TCyclopediaDialogContext Context, QStringList& Calls)
        : m_Name(std::move(Name))
        , m_Context(std::move(Context))
        , m_Calls(Calls)
    {
    }

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override
    {
        m_Calls << m_Name + (pGameSession ? " session" : " no session");
    }
    void showDialogTab() override { m_Calls << m_Name + " show"; }
    void hideDialogTab() override { m_Calls << m_Name + " hide"; }
    norva::cyclopedia::TCyclopediaDialogContext captureContext() const override { return m_Context; }
    void restoreContext(norva::cyclopedia::TCyclopediaDialogContext CyclopediaContext) override
    {
        m_Calls << m_Name + " restore";
        m_Context = std::move(CyclopediaContext);
    }

    void setContext(norva::cyclopedia::TCyclopediaDialogContext Context) { m_Context = std::move(Context); }
    const norva::cyclopedia::TCyclopediaDialogContext& context() const { return m_Context; }

private:
    QString m_Name;
    norva::cyclopedia::TCyclopediaDialogContext m_Context;
    QStringList& m_Calls;
};

} // namespace cyclopediadialogtest
