#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

#include <cstdint>

namespace norva::input
{

// Type 195: show one of the tutorial hints (0 to 5).
class TGameActionShowTutorialHint : public TGameActionSimple
{
public:
    explicit TGameActionShowTutorialHint(uint8_t HintIndex);

    uint8_t getHintIndex() const;

private:
    uint8_t m_HintIndex;
};

// Type 215: a text beside a tutorial marker, anchored at one of its sides, with or without a border.
class TGameActionAddHintAtTutorialMarker : public TGameActionSimple
{
public:
    TGameActionAddHintAtTutorialMarker(int32_t MarkerId, const QString& Text, const QString& TextAnchor, bool Border);

    int32_t getMarkerId() const;
    const QString& getText() const;
    const QString& getTextAnchor() const;
    bool hasBorder() const;

private:
    int32_t m_MarkerId;
    QString m_Text;
    QString m_TextAnchor;
    bool m_Border;
};

// Type 216: a mouse trail from one tutorial marker to another, of a kind.
class TGameActionAddMouseTrailHintAtTutorialMarker : public TGameActionSimple
{
public:
    TGameActionAddMouseTrailHintAtTutorialMarker(int32_t SourceMarkerId, int32_t DestinationMarkerId, int32_t Kind);

    int32_t getSourceMarkerId() const;
    int32_t getDestinationMarkerId() const;
    int32_t getKind() const;

private:
    int32_t m_SourceMarkerId;
    int32_t m_DestinationMarkerId;
    int32_t m_Kind;
};

// Type 218: the tutorial's progress, as the recorded session names it.
class TGameActionTutorialProgress : public TGameActionSimple
{
public:
    explicit TGameActionTutorialProgress(const QString& Progress);

    const QString& getProgress() const;

private:
    QString m_Progress;
};

} // namespace norva::input
