#pragma once

#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/highlighttimer.h"
#include "worldmap/worldmapcoordinate.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <variant>

namespace norva::game
{
class IGameSession;
}

namespace norva::cyclopedia
{
class TCyclopediaProtocolMessageHandler;
}
namespace norva::cyclopedia
{

// The cyclopedia button of the button bar. News of the cyclopedia (new details of a monster race,
// a raid that started, an announced raid) lights it for ten minutes; a click opens the cyclopedia
// on the page of the newest news, or on the item information without news, and ends the light.
class TCyclopediaButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    static constexpr int HighlightMilliseconds = 600000;

    // What lit the button.
    struct TNoReason
    {
    };
    struct TMonsterDetailsReason
    {
        quint16 monsterRaceId = 0;
    };
    struct TActiveRaidReason
    {
        norva::worldmap::TWorldMapCoordinate coordinate;
    };
    struct TImminentRaidReason
    {
        norva::worldmap::TWorldMapCoordinate coordinate;
        float scaleFactor = 0.0F;
    };
    using THighlightReason = std::variant<TNoReason, TMonsterDetailsReason, TActiveRaidReason, TImminentRaidReason>;

    explicit TCyclopediaButtonController(QObject* pParent = nullptr);
    ~TCyclopediaButtonController() override;

    bool isHighlighted() const { return m_HighlightTimer.isHighlighted(); }
    const THighlightReason& getHighlightReason() const { return m_Reason; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onCyclopediaButtonClicked();
    // Ends the light and follows the news of the new session (none without one).
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void onMonsterCyclopediaNewDetailsMessage(quint16 MonsterRaceID);
    void onCyclopediaMapActiveRaidAdded(norva::worldmap::TWorldMapCoordinate Coordinate);
    void onCyclopediaMapImminentRaidsChanged(norva::worldmap::TWorldMapCoordinate Coordinate, float ScaleFactor);
    void onHighlightCyclopediaButtonEnds();

private:
    void startHighlight(THighlightReason Reason);
    void endHighlight();

    ::shared::THighlightTimer m_HighlightTimer{HighlightMilliseconds};
    THighlightReason m_Reason;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::cyclopedia::TCyclopediaProtocolMessageHandler>;
    TSessionParts m_SessionParts;
};

} // namespace norva::cyclopedia
