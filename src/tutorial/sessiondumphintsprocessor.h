#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::tutorial
{

class TSessiondumpHints;
class TSessiondumpHintBase;

// Sits on a tutorial session's internal router: keeps the hint the replay waits for, lets the
// session publish the actions of due hints, passes the player's actions to a waiting condition and
// drops the hints a skip jumps over. GUI thread only.
class TSessiondumpHintsProcessor : public QObject
{
    Q_OBJECT

public:
    explicit TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints);
    ~TSessiondumpHintsProcessor() override;

    // The current hint becomes the first pending hint.
    void advanceToNextHint();
    std::shared_ptr<TSessiondumpHintBase> currentHint() const { return m_pCurrentHint; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    TSessiondumpHints* m_pHintsRaw = nullptr;
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintBase> m_pCurrentHint;
};

} // namespace norva::tutorial
