#pragma once

#include "cyclopedia/accountinfosstorage.h"

#include <QObject>
#include <QString>

namespace norva::friends
{
class TAccountBadgesModel;
}

namespace norva::cyclopedia
{

// What the shown character's account lets others see, with its badges in an owned model.
class TAccountInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canShowAccountInfos READ canShowAccountInfos CONSTANT)
    Q_PROPERTY(bool isOnline READ isOnline CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium CONSTANT)
    Q_PROPERTY(QString loyaltyTitle READ getLoyaltyTitle CONSTANT)
    Q_PROPERTY(QObject* accountBadges READ getAccountBadges CONSTANT)

public:
    explicit TAccountInfoQmlData(norva::cyclopedia::TAccountInfosStorage Information, QObject* pParent = nullptr);
    ~TAccountInfoQmlData() override;

    bool canShowAccountInfos() const { return m_Information.canShowAccountInfos; }
    bool isOnline() const { return m_Information.isOnline; }
    bool isPremium() const { return m_Information.isPremium; }
    QString getLoyaltyTitle() const { return m_Information.loyaltyTitle; }
    QObject* getAccountBadges() const;

private:
    norva::cyclopedia::TAccountInfosStorage m_Information;
    friends::TAccountBadgesModel* m_pBadges;
};

} // namespace norva::cyclopedia
