#pragma once

#include "chat/speechvolume.h"
#include "worldmap/worldmapcoordinate.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::creatures
{
class TCreature;
}

namespace norva::chat
{

// A text shown from a start time until its end time.
struct TTimedText
{
    QString text;
    int64_t endTime = 0;
    int64_t startTime = 0;
    bool visible = false;
    QColor colour;
    // The text carries rich-text tags (only the loot centre text does).
    bool rich = false;
};

// Texts shown one after the other, each for its own duration.
class TFleetingTextQueue
{
public:
    struct TItem
    {
        QString text;
        int64_t duration = 0;
        QColor colour;
    };

    virtual ~TFleetingTextQueue();
    virtual void enqueue(const QString& Text, int64_t Duration, const QColor& Colour);
    // Keeps the current text while it lasts, else makes the oldest pending one current.
    void updateQueue(int64_t Now);
    // Hides the current text; the next pending one follows at the next update.
    void clearCurrent();

    const std::deque<TItem>& getPending() const { return m_Pending; }
    const QString& getCurrentText() const { return m_CurrentText; }
    int64_t getEndTime() const { return m_EndTime; }
    int64_t getStartTime() const { return m_StartTime; }
    bool isVisible() const { return m_Visible; }
    const QColor& getColour() const { return m_Colour; }

protected:
    void enqueueItem(const QString& Text, int64_t Duration, const QColor& Colour);
    void dropPending() { m_Pending.clear(); }
    void resetCurrent();
    void dropOldestPending() { m_Pending.pop_front(); }

private:
    std::deque<TItem> m_Pending;
    QString m_CurrentText;
    int64_t m_EndTime = 0;
    int64_t m_StartTime = 0;
    bool m_Visible = false;
    QColor m_Colour;
    bool m_RendererFlag = false;
};

// A queue of general or private messages: keeps at most maxPending waiting, and a text queued
// while nothing shows stays twice as long.
class TTextMessageQueue : public TFleetingTextQueue
{
public:
    explicit TTextMessageQueue(int32_t MaxPending);
    void enqueue(const QString& Text, int64_t Duration, const QColor& Colour) override;

private:
    int32_t m_MaxPending;
};

// What a non-player character says, one line after the other under a header with its name.
class TNpcSpeechBubble : public TFleetingTextQueue
{
public:
    // Lines are added with addNpcLine only.
    void enqueue(const QString& Text, int64_t Duration, const QColor& Colour) override;
    virtual QString getDisplayText() const;

    // Starts the bubble anew for the character: no lines, nothing shown.
    void setNpc(const QString& Name, const QColor& Colour, const worldmap::TWorldMapCoordinate& Position);
    // The line with "<" and ">" shown as typed and its braced keywords coloured.
    void addNpcLine(const QString& Text, int64_t Duration);

    const QString& getNpcName() const { return m_NpcName; }
    const QString& getHeader() const { return m_Header; }
    const QColor& getNpcColour() const { return m_NpcColour; }
    const worldmap::TWorldMapCoordinate& getPosition() const { return m_Position; }

private:
    QString m_NpcName;
    QString m_Header;
    QColor m_NpcColour;
    worldmap::TWorldMapCoordinate m_Position;
};

// The lines one character says with one volume and colour at one place.
class TPersonalizedSpeechBubble
{
public:
    struct TLine
    {
        QString text;
        int64_t endTime = 0;
        int64_t startTime = 0;
        bool visible = false;
        QColor colour;
        bool rendererFlag = false;
    };

    static constexpr uint8_t MaxLines = 10;

    TPersonalizedSpeechBubble(const QString& Speaker, ESpeechVolume Volume, const QColor& Colour,
                              const worldmap::TWorldMapCoordinate& Position);

    // A yelled line is upper-cased; the oldest lines go beyond MaxLines.
    void addLine(const QString& Text, int64_t Now, int64_t Duration);
    // Updates each line's visibility and drops the hidden lines at the front.
    void updateLines(int64_t Now);
    void clearFirstLine();

    const QString& getSpeaker() const { return m_Speaker; }
    ESpeechVolume getVolume() const { return m_Volume; }
    const QColor& getColour() const { return m_Colour; }
    const worldmap::TWorldMapCoordinate& getPosition() const { return m_Position; }
    const QString& getHeader() const { return m_Header; }
    const std::deque<TLine>& getLines() const { return m_Lines; }
    int64_t getLatestEndTime() const { return m_LatestEndTime; }

private:
    QString m_Speaker;
    ESpeechVolume m_Volume;
    QColor m_Colour;
    worldmap::TWorldMapCoordinate m_Position;
    QString m_Header;
    std::deque<TLine> m_Lines;
    int64_t m_LatestEndTime = 0;
};

// Every text drawn over the game map for one game session: the status line, the centre text, the
// general and private message queues, the bubbles of speaking characters and of non-player
// characters. Writers add texts with durations from their lengths; updateTexts, once per frame,
// decides what shows, drops what expired and keeps every list bounded. Times are the clock's
// milliseconds. GUI thread only.
class TTextStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr int32_t DefaultMaxSpeechBubbles = 10;
    static constexpr int32_t DefaultMaxPending = 9;
    static constexpr std::size_t MaxNpcBubbles = 10;

    TTextStorage(std::shared_ptr<::shared::IClockService> pClockService,
                 int32_t MaxSpeechBubbles = DefaultMaxSpeechBubbles, int32_t MaxPending = DefaultMaxPending);
    ~TTextStorage() override;

    virtual void updateTexts(int64_t Now);
    virtual int32_t getMaxSpeechBubbles() const;
    // Hides the visible text that started first (the status line excepted).
    virtual void clearOldestMessage();
    virtual bool isStatusTextVisible() const;
    virtual void setStatusText(const QString& Text, const QColor& Colour, bool Rich);
    virtual QString getStatusText() const;
    virtual QColor getStatusColour() const;
    virtual bool isStatusTextRich() const;
    virtual bool isCentreTextVisible() const;
    virtual void setCentreText(const QString& Text, const QColor& Colour, bool Rich);
    virtual QString getCentreText() const;
    virtual QColor getCentreColour() const;
    virtual bool isCentreTextRich() const;
    virtual bool isMessageVisible() const;
    virtual void addMessage(const QString& Text, const QColor& Colour);
    virtual void addSpeakerMessage(const QString& Speaker, const QString& Text, const QColor& Colour);
    virtual QString getMessageText() const;
    virtual QColor getMessageColour() const;
    virtual bool isPrivateMessageVisible() const;
    virtual void addPrivateMessage(const QString& Speaker, const QString& Text, const QColor& Colour);
    virtual QString getPrivateMessageText() const;
    virtual QColor getPrivateMessageColour() const;
    virtual bool hasSpeechBubbles() const;
    virtual void addSpeechBubble(const QString& Speaker, ESpeechVolume Volume, const QString& Text,
                                 const QColor& Colour, const worldmap::TWorldMapCoordinate& Position);
    virtual int getSpeechBubbleCount() const;
    virtual std::shared_ptr<TPersonalizedSpeechBubble> getSpeechBubble(int Index) const;
    virtual bool hasVisibleNpcBubble() const;
    // Starts or restarts the character's bubble and puts it first.
    virtual void setNpcBubble(const QString& NpcName, const QColor& Colour,
                              const worldmap::TWorldMapCoordinate& Position);
    // Dropped when the character has no bubble.
    virtual void addNpcBubbleText(const QString& NpcName, const QString& Text);
    virtual int getNpcBubbleCount() const;
    virtual const TNpcSpeechBubble& getNpcBubble(int Index) const;

    // The display durations in milliseconds, from the text's length.
    static int64_t getCentreTextDuration(const QString& Text);
    static int64_t getMessageDuration(const QString& Text);
    static int64_t getPrivateMessageDuration(const QString& Text);
    static int64_t getSpeechBubbleLineDuration(const QString& Text);
    static int64_t getNpcLineDuration(const QString& Text);

public slots:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<norva::creatures::TCreature> pPlayer);

private:
    int64_t now() const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    int32_t m_MaxSpeechBubbles;
    std::weak_ptr<creatures::TCreature> m_pPlayer;
    TTimedText m_StatusText;
    TTimedText m_CentreText;
    TTextMessageQueue m_MessageQueue;
    TTextMessageQueue m_PrivateMessageQueue;
    std::vector<TNpcSpeechBubble> m_NpcBubbles;
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_SpeechBubbles;
};

} // namespace norva::chat
