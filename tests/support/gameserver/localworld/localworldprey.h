#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <vector>

namespace norva::test
{

// The local world's prey system and hunting tasks. Entering the world brings three prey slots
// (the first active on the slime with an experience bonus and an hour left, the second offering
// the world's three monsters to choose from, the third locked for the store), the prices, the
// character's prey wildcards and hunting-task tokens, the hunting tasks' races and rewards, and
// three task slots (races to choose from, a running bandit hunt, a locked slot). The prey action
// and the hunting-task action are answered as a game server does: a list reroll brings a new
// list, a choice makes the slot active, a bonus reroll or a choice from the bestiary costs
// wildcards, a task starts, is cancelled or pays its tokens; a request the slot's state does not
// allow is answered with a prey error text; a request for the wildcards' or the tokens' balance is
// answered with it. What the character has of it (the slots with their waits, the wildcards and the
// tokens) stays its own from one session to its next. Every message sent is written into the world's output
// as a line starting with "prey: sent ", every client message read as one starting with
// "prey: received ". Written from the wire layouts.
class TLocalWorldPrey : public TLocalWorldFeature
{
public:
    // The races of the generated asset set's monster table and their outfits.
    static constexpr uint16_t Slime = 12;
    static constexpr uint16_t Bandit = 45;
    static constexpr uint16_t CaveTroll = 300;

    // Prey slot states.
    static constexpr uint8_t PreyLocked = 0;
    static constexpr uint8_t PreyInactive = 1;
    static constexpr uint8_t PreyActive = 2;
    static constexpr uint8_t PreyGrid = 3;
    static constexpr uint8_t PreyGridChangeMonster = 4;
    static constexpr uint8_t PreyBestiary = 5;
    static constexpr uint8_t PreyBestiaryChangeMonster = 6;
    // Hunting-task slot states.
    static constexpr uint8_t TaskLocked = 0;
    static constexpr uint8_t TaskExhausted = 1;
    static constexpr uint8_t TaskGrid = 2;
    static constexpr uint8_t TaskAll = 3;
    static constexpr uint8_t TaskRunning = 4;
    static constexpr uint8_t TaskFinished = 5;

    // The turn of a balance request: the wildcards and the tokens are the prey's, the gold the
    // resources'.
    static constexpr int BalanceTurn = 4;

    // What the character has when it enters the world.
    static constexpr uint32_t StartWildcards = 6;
    static constexpr uint32_t StartTokens = 250;
    // The prices: the list reroll and the task list reroll in gold, the rest in prey wildcards.
    static constexpr uint32_t ListRerollPrice = 1500;
    static constexpr uint8_t BonusRerollPrice = 1;
    static constexpr uint8_t ChoosePreyPrice = 5;
    static constexpr uint32_t TaskListRerollPrice = 2000;
    static constexpr uint32_t TaskCancelPrice = 3000;
    static constexpr uint8_t TaskRaceSelectionPrice = 1;
    static constexpr uint8_t TaskRewardRerollPrice = 1;
    // Seconds an active prey lasts, and seconds until the next free list reroll after one.
    static constexpr uint16_t PreyDuration = 7200;
    static constexpr uint32_t FreeRerollWait = 72000;

    // The wait until a slot's list reroll is free again. Set in seconds, it counts down with the
    // world's clock, as a client counts down the seconds it was sent; a part of a second left
    // counts as a whole one.
    class TFreeRerollWait
    {
    public:
        TFreeRerollWait& operator=(uint32_t Seconds)
        {
            m_EndsAt = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
            return *this;
        }
        uint32_t secondsLeft() const
        {
            const auto Left = m_EndsAt - std::chrono::steady_clock::now();
            if (Left <= std::chrono::steady_clock::duration::zero())
            {
                return 0;
            }
            return static_cast<uint32_t>(std::chrono::ceil<std::chrono::seconds>(Left).count());
        }

    private:
        std::chrono::steady_clock::time_point m_EndsAt;
    };

    // A monster as a prey slot shows it: its name and outfit.
    struct TMonster
    {
        uint16_t raceId = 0;
        QString name;
        uint16_t outfit = 0;
    };

    // One prey slot as the server keeps it.
    struct TPreySlot
    {
        uint8_t state = PreyInactive;
        uint8_t unlockOption = 0;
        std::vector<TMonster> monsters;
        std::vector<uint16_t> races;
        uint8_t bonusType = 0;
        uint16_t bonusValue = 0;
        uint8_t bonusGrade = 0;
        uint16_t timeLeft = 0;
        TFreeRerollWait freeReroll;
        uint8_t extendType = 0;
    };

    // One hunting-task slot as the server keeps it.
    struct TTaskSlot
    {
        uint8_t state = TaskExhausted;
        uint8_t unlockOption = 0;
        // Race and whether its big amount is unlocked.
        std::vector<std::pair<uint16_t, bool>> races;
        bool bigAmount = false;
        uint16_t toHunt = 0;
        uint16_t hunted = 0;
        uint8_t rating = 0;
        TFreeRerollWait freeReroll;
    };

    // The world's three monsters, in the order of a first list.
    static std::vector<TMonster> worldMonsters();
    // The slots as the character enters the world.
    static std::vector<TPreySlot> startPreySlots();
    static std::vector<TTaskSlot> startTaskSlots();

    // Server messages, opcode and fields, as the wire layouts give them.
    static QByteArray preyDataMessage(uint8_t SlotId, const TPreySlot& Slot);
    static QByteArray preyTimeLeftMessage(uint8_t SlotId, uint16_t Seconds);
    static QByteArray preyPricesMessage();
    static QByteArray resourceBalanceMessage(uint8_t Type, uint64_t Amount);
    static QByteArray huntingTaskBaseDataMessage();
    static QByteArray huntingTaskDataMessage(uint8_t SlotId, const TTaskSlot& Slot);
    static QByteArray messageDialogMessage(uint8_t Type, const QString& Text);

    // The line written for a prey or hunting-task client message ("prey action slot 1 action 2
    // index 0"), or an empty text for another message; throws std::runtime_error for one it
    // cannot read.
    static QString describeClientMessage(const QByteArray& Message);
    // Adds Amount prey wildcards to the session's character (bought in the store) and sends the
    // new balance.
    static void grantWildcards(TLocalWorldServer& Server, TLocalWorldSession& Session, uint32_t Amount);

    QString getName() const override { return QStringLiteral("prey"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
