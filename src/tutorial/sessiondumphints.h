#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
class IGameActionContext;
} // namespace norva::input

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::tutorial
{

// One timed hint of a tutorial replay. Hints only move from pending to processed.
class TSessiondumpHintBase
{
public:
    enum EHintType : int32_t
    {
        Condition = 1,
        SkipTo = 2,
        SwitchChannel = 3,
        TutorialProgress = 4,
    };

    TSessiondumpHintBase(EHintType HintType, int64_t Timestamp);
    TSessiondumpHintBase(const TSessiondumpHintBase&) = delete;
    TSessiondumpHintBase& operator=(const TSessiondumpHintBase&) = delete;
    virtual ~TSessiondumpHintBase();

    virtual int32_t getHintType() const;
    virtual int64_t getTimestamp() const;
    virtual void setTimestamp(int64_t Timestamp);
    virtual bool isProcessed() const;
    virtual void setProcessed();
    // The actions to publish now; advances the hint's state.
    virtual std::vector<std::shared_ptr<norva::input::IGameAction>> takeGameActions() = 0;

    // One element of a timestamp's array: empty for a kind the document format does not name.
    // Throws std::invalid_argument "Invalid sessiondump hint json object" on a malformed hint.
    static std::shared_ptr<TSessiondumpHintBase> createFromJsonObject(const QJsonObject& Object);

private:
    int32_t m_HintType;
    int64_t m_Timestamp;
    bool m_Processed = false;
};

// A hint that publishes one action once and is then processed.
class TSessiondumpHintPublishGameAction : public TSessiondumpHintBase
{
public:
    TSessiondumpHintPublishGameAction(EHintType HintType, std::shared_ptr<norva::input::IGameAction> pGameAction);

    std::vector<std::shared_ptr<norva::input::IGameAction>> takeGameActions() override;
    const std::shared_ptr<norva::input::IGameAction>& getGameAction() const { return m_pGameAction; }

private:
    std::shared_ptr<norva::input::IGameAction> m_pGameAction;
};

// Skips the replay ahead to a target time.
class TSessiondumpHintSkipTo : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintSkipTo(int64_t TargetTime);
};

// Shows the server log (channel id 131070) or the local chat (any other id).
class TSessiondumpHintSwitchChannel : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintSwitchChannel(int32_t ChannelId);
};

// Reports a step of the tutorial to its progress web service.
class TSessiondumpHintTutorialProgress : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintTutorialProgress(const QString& Progress);
};

// Holds the replay until the player performs the expected action. First reached it publishes its
// markers and text hints and waits; once the player's action matched, it removes the markers and
// is processed.
class TSessiondumpHintCondition : public TSessiondumpHintBase
{
public:
    enum EState : int32_t
    {
        New = 0,
        Waiting = 1,
        Fulfilled = 2,
    };

    explicit TSessiondumpHintCondition(std::shared_ptr<norva::input::IGameAction> pExpectedGameAction);

    std::vector<std::shared_ptr<norva::input::IGameAction>> takeGameActions() override;
    // While waiting, an action matching the expected one fulfils the condition.
    virtual void handleGameAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    virtual std::shared_ptr<norva::input::IGameAction> getExpectedGameAction() const;
    virtual std::vector<std::shared_ptr<norva::input::IGameAction>> getGameActions() const;
    virtual void addGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    int32_t getState() const { return m_State; }

    // Whether the player's action P does what the expected action E asks for.
    static bool matches(const norva::input::IGameAction* pExpected, const norva::input::IGameAction* pPlayer);

    static std::shared_ptr<TSessiondumpHintBase> createFromJsonObject(const QJsonObject& Object);
    static std::shared_ptr<TSessiondumpHintBase> createAutowalkHintFromJsonObject(const QJsonObject& Data);
    static std::shared_ptr<TSessiondumpHintBase> createMoveHintFromJsonObject(const QJsonObject& Data);
    static std::shared_ptr<TSessiondumpHintBase> createAttackOrGreetHintFromJsonObject(const QJsonObject& Data,
                                                                                       int32_t GameActionType);
    static std::shared_ptr<TSessiondumpHintBase> createUseHintFromJsonObject(const QJsonObject& Data,
                                                                             int32_t GameActionType);
    static std::shared_ptr<TSessiondumpHintBase> createTalkHintFromJsonObject(const QJsonObject& Data);
    static std::shared_ptr<TSessiondumpHintBase> createUseWithHintFromJsonObject(const QJsonObject& Data);

private:
    std::shared_ptr<norva::input::IGameAction> m_pExpectedGameAction;
    int32_t m_State = New;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_GameActions;
};

// The hints document of a tutorial replay: the outfits the player character is shown in and the
// hints ordered by replay time (equal times keep the order they were added in).
class TSessiondumpHints
{
public:
    struct TOutfit
    {
        uint16_t typeId = 0;
        uint8_t head = 0;
        uint8_t torso = 0;
        uint8_t legs = 0;
        uint8_t detail = 0;
        bool firstAddon = false;
        bool secondAddon = false;
    };

    TSessiondumpHints() = default;
    // Throws std::invalid_argument with the document, timestamp or hint error; nothing of a
    // failed document is kept.
    explicit TSessiondumpHints(const QJsonDocument& Document);
    virtual ~TSessiondumpHints();
    TSessiondumpHints(const TSessiondumpHints&) = default;
    TSessiondumpHints& operator=(const TSessiondumpHints&) = default;

    virtual std::shared_ptr<norva::appearances::TAppearanceInstance>
    createOutfitInstance(bool Male, const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pFactory) const;
    virtual std::vector<std::shared_ptr<TSessiondumpHintBase>> getHints() const;
    virtual void addHint(std::shared_ptr<TSessiondumpHintBase> pHint);
    virtual std::shared_ptr<TSessiondumpHintBase> getNextPendingHint() const;
    virtual void markHintsProcessedBefore(int64_t Timestamp);

    const TOutfit& getMaleOutfit() const { return m_MaleOutfit; }
    const TOutfit& getFemaleOutfit() const { return m_FemaleOutfit; }

private:
    TOutfit m_MaleOutfit;
    TOutfit m_FemaleOutfit;
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_Hints;
};

} // namespace norva::tutorial
