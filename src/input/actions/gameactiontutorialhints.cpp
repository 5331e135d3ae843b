#include "input/actions/gameactiontutorialhints.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionShowTutorialHint::TGameActionShowTutorialHint(uint8_t HintIndex)
    : TGameActionSimple(GameActionType::ShowTutorialHint)
    , m_HintIndex(HintIndex)
{
}

uint8_t TGameActionShowTutorialHint::getHintIndex() const
{
    return m_HintIndex;
}

TGameActionAddHintAtTutorialMarker::TGameActionAddHintAtTutorialMarker(int32_t MarkerId, const QString& Text,
                                                                       const QString& TextAnchor, bool Border)
    : TGameActionSimple(GameActionType::AddHintAtTutorialMarker)
    , m_MarkerId(MarkerId)
    , m_Text(Text)
    , m_TextAnchor(TextAnchor)
    , m_Border(Border)
{
}

int32_t TGameActionAddHintAtTutorialMarker::getMarkerId() const
{
    return m_MarkerId;
}

const QString& TGameActionAddHintAtTutorialMarker::getText() const
{
    return m_Text;
}

const QString& TGameActionAddHintAtTutorialMarker::getTextAnchor() const
{
    return m_TextAnchor;
}

bool TGameActionAddHintAtTutorialMarker::hasBorder() const
{
    return m_Border;
}

TGameActionAddMouseTrailHintAtTutorialMarker::TGameActionAddMouseTrailHintAtTutorialMarker(int32_t SourceMarkerId,
                                                                                           int32_t DestinationMarkerId,
                                                                                           int32_t Kind)
    : TGameActionSimple(GameActionType::AddMouseTrailHintAtTutorialMarker)
    , m_SourceMarkerId(SourceMarkerId)
    , m_DestinationMarkerId(DestinationMarkerId)
    , m_Kind(Kind)
{
}

int32_t TGameActionAddMouseTrailHintAtTutorialMarker::getSourceMarkerId() const
{
    return m_SourceMarkerId;
}

int32_t TGameActionAddMouseTrailHintAtTutorialMarker::getDestinationMarkerId() const
{
    return m_DestinationMarkerId;
}

int32_t TGameActionAddMouseTrailHintAtTutorialMarker::getKind() const
{
    return m_Kind;
}

TGameActionTutorialProgress::TGameActionTutorialProgress(const QString& Progress)
    : TGameActionSimple(GameActionType::TutorialProgress)
    , m_Progress(Progress)
{
}

const QString& TGameActionTutorialProgress::getProgress() const
{
    return m_Progress;
}

} // namespace norva::input
