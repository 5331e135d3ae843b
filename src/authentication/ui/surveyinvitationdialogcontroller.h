#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace norva::config
{
class TClientOptions;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::authentication
{

// The invitation to an online survey that may come with a login: yes opens the survey, no
// declines it for good, ask later (offered only the first time) postpones it. Each answer is
// recorded in the client options' survey invitation pair.
class TSurveyInvitationDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString invitationText READ getInvitationText NOTIFY contentChanged)
    Q_PROPERTY(QString dateString READ getDateString NOTIFY contentChanged)
    Q_PROPERTY(bool showAskLater READ getShowAskLater NOTIFY contentChanged)

public:
    // The states of the client options' survey pair.
    static constexpr int NotAsked = 0;
    static constexpr int Postponed = 1;
    static constexpr int Answered = 2;

    TSurveyInvitationDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                      std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TSurveyInvitationDialogController() override;

    void createQml() override;

    // The survey to offer; DateSeconds counts from 1970.
    void setSurvey(int32_t SurveyId, const QString& InvitationText, const QString& SurveyLink, uint32_t DateSeconds);
    void setShowAskLater(bool ShowAskLater);

    QString getInvitationText() const { return m_InvitationText; }
    // The survey date in local time, as "MMMM d, yyyy" in British English.
    QString getDateString() const;
    bool getShowAskLater() const { return m_ShowAskLater; }
    int32_t getSurveyId() const { return m_SurveyId; }

signals:
    void contentChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onYesClicked();
    void onNoClicked();
    void onAskLaterClicked();

private:
    void recordState(int State);

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    int32_t m_SurveyId = 0;
    QString m_InvitationText;
    QString m_SurveyLink;
    uint32_t m_SurveyDate = 0;
    bool m_ShowAskLater = true;
};

} // namespace norva::authentication
