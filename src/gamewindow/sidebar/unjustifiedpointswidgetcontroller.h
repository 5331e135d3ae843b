#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/sidebarpanels/unjustifiedpointsdata.h"

#include <memory>

namespace norva::gamewindow
{

// The sidebar widget that shows how close the player is to the next skull for unjustified kills.
// The figures come from its TUnjustifiedPointsData, which the widget's QML reads as the property
// "unjustifiedPoints"; the widget keeps only its maximised flag in the character's sidebar options.
class TUnjustifiedPointsWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* unjustifiedPoints READ getUnjustifiedPointsObject CONSTANT FINAL)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/unjustifiedpointswidget.qml";

    // Creates the widget's item and sets its "widgetController" to this controller.
    TUnjustifiedPointsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TUnjustifiedPointsWidgetController() override;

    // Hands the session to the figures and follows the character's stored maximised flag.
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    TUnjustifiedPointsData& getUnjustifiedPoints() { return m_UnjustifiedPoints; }

public slots:
    // Writes the record with 0 and the widget's maximised flag, with sidebar options.
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    QObject* getUnjustifiedPointsObject() { return &m_UnjustifiedPoints; }

    TUnjustifiedPointsData m_UnjustifiedPoints;
};

} // namespace norva::gamewindow
