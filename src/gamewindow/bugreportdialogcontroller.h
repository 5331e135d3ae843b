#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "worldmap/worldmapcoordinate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
}
namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

// The bug report dialog: one of four classifications (map, typo, technical, other) with a comment.
// A map bug comes with the reported field, a typo with its speaker and text; every close presets
// the next report to "other".
class TBugReportDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int preselectedClassificationIndex READ getPreselectedClassificationIndex CONSTANT)
    Q_PROPERTY(QStringList classifications READ getClassifications CONSTANT)

public:
    static constexpr int32_t ClassificationMap = 0;
    static constexpr int32_t ClassificationTypo = 1;
    static constexpr int32_t ClassificationTechnical = 2;
    static constexpr int32_t ClassificationOther = 3;
    // The classifications in the order the dialog lists them.
    static constexpr std::array<int32_t, 4> ClassificationList = {ClassificationMap, ClassificationTypo,
                                                                   ClassificationTechnical, ClassificationOther};

    TBugReportDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TBugReportDialogController() override;

    void createQml() override;
    // Destroys the view, emits dialogClosed, then presets the next report to "other" without a
    // field, speaker or text.
    void close() override;

    Q_INVOKABLE void requestClose();
    // Sends the report of the classification at that list position (any other position counts as
    // "other") through the session's bug-report handler, then closes; without a session it only
    // closes. A map report without a field reports where the player stands.
    Q_INVOKABLE void requestSendBugReport(int ClassificationIndex, QString Comment);

    // Closes the dialog and follows the new session, or none; reporting waits for the session's
    // permission.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    // The position of the current classification in the list, -1 when it is not in it.
    int getPreselectedClassificationIndex() const;
    QStringList getClassifications() const;
    // The translated name of a classification; "dummy_unknown" for a value outside the list.
    static QString classificationName(int32_t Classification);

    int32_t getClassification() const { return m_Classification; }
    const norva::worldmap::TWorldMapCoordinate& getReportedCoordinate() const { return m_ReportedCoordinate; }
    QString getReportedSpeakerName() const { return m_ReportedSpeakerName; }
    QString getReportedText() const { return m_ReportedText; }
    bool canReportBugs() const { return m_CanReportBugs; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void showReportOtherDialog();
    void showReportMapBugDialog(norva::worldmap::TWorldMapCoordinate ReportedCoordinate);
    void showReportTypoDialog(QString SpeakerName, QString Text);
    void closeDialog();
    // 168 opens the report of another bug, 169 of a map bug, 170 of a typo; without the server's
    // permission only a status line says so.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

protected slots:
    void onCanReportBugsSettingReceived(bool CanReportBugs);

private:
    void resetReport();

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    QMetaObject::Connection m_PermissionConnection;
    int32_t m_Classification = ClassificationOther;
    norva::worldmap::TWorldMapCoordinate m_ReportedCoordinate;
    QString m_ReportedSpeakerName;
    QString m_ReportedText;
    bool m_CanReportBugs = false;
};

} // namespace norva::gamewindow
