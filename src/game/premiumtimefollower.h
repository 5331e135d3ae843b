#pragma once

#include <QMetaObject>

#include <functional>
#include <memory>

class QObject;

namespace norva::game
{

class TPremiumTimeStorage;

// The premium time storage a controller reads, with the one connection that tells the controller
// of each change of the premium time.
class TPremiumTimeFollower
{
public:
    TPremiumTimeFollower() = default;
    TPremiumTimeFollower(const TPremiumTimeFollower&) = delete;
    TPremiumTimeFollower& operator=(const TPremiumTimeFollower&) = delete;
    ~TPremiumTimeFollower();

    // Keeps the storage (none is allowed) in place of the earlier one. With a notification, calls it
    // on each change of the storage's premium time while Context lives, and once now.
    void follow(std::shared_ptr<TPremiumTimeStorage> pStorage, QObject* pContext, std::function<void()> Notify);
    const std::shared_ptr<TPremiumTimeStorage>& storage() const { return m_pStorage; }

private:
    std::shared_ptr<TPremiumTimeStorage> m_pStorage;
    QMetaObject::Connection m_Connection;
};

} // namespace norva::game
