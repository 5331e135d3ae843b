#pragma once

#include "config/icharacterconfigurationbase.h"
#include "questlog/questline.h"
#include "questlog/trackedquestflag.h"

#include <cstdint>
#include <vector>

namespace norva::questlog
{

// What the server has told the session about the character's quests: the quest lines of the
// quest log with the parts the player opened, the tracked quest flags and whether more may be
// tracked. As a per-character block ("questtracking") it keeps only the tracked ids between
// logins. GUI thread only; signals are emitted synchronously from the setters.
class TQuestLogStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    TQuestLogStorage();
    ~TQuestLogStorage() override;

    QString getJsonKey() const override;
    // {"trackedQuests": [ids in list order]}, the key always written.
    QJsonObject toJson() const override;
    // Replaces the tracked list with bare entries of the stored ids (each read as a 32-bit whole
    // number, 0 otherwise, then cut to 16 bits); emits nothing.
    void fromJson(const QJsonObject& Object) override;

    virtual void clearQuestLines();
    virtual const std::vector<TQuestLine>& getQuestLines() const;
    virtual void setQuestLines(const std::vector<TQuestLine>& QuestLines);
    // The first quest line with the id, or an empty one (id 0) when there is none.
    virtual TQuestLine getQuestLine(int32_t QuestLineId) const;
    // Does nothing for an id that no cached quest line has.
    virtual void setQuestLineParts(int32_t QuestLineId, const std::vector<TQuestLinePart>& Parts);
    virtual void setTrackedQuestflags(const std::vector<TTrackedQuestflag>& TrackedQuestflags);
    virtual void setCanTrackAdditionalQuestflags(uint8_t Value);
    virtual uint8_t getCanTrackAdditionalQuestflags() const;
    // Updates the first entry with the same id (its quest line name stays) or appends the entry,
    // then updates the matching part of every cached quest line.
    virtual void addOrUpdateTrackedQuestflag(const TTrackedQuestflag& TrackedQuestflag);
    virtual void updateQuestLinePart(uint16_t QuestflagId, const QString& Name, const QString& Description);
    virtual std::vector<TTrackedQuestflag> getTrackedQuestflags() const;

signals:
    void questLinesChanged();
    void questLinePartsChanged(norva::questlog::TQuestLine UpdatedQuestLine);
    void trackedQuestFlagsChanged();

private:
    std::vector<TQuestLine> m_QuestLines;
    std::vector<TTrackedQuestflag> m_TrackedQuestflags;
    uint8_t m_CanTrackAdditionalQuestflags = 0;
};

} // namespace norva::questlog
