#pragma once

#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::input
{

// Kind 4: a good of the open NPC trade, named by its appearance instance.
class TLocationNpcTradeGameActionContext : public IGameActionContext
{
public:
    explicit TLocationNpcTradeGameActionContext(std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance)
        : m_pAppearanceInstance(std::move(pInstance))
    {
    }

    int32_t getContextType() const override { return LocationNpcTrade; }
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& getAppearanceInstance() const
    {
        return m_pAppearanceInstance;
    }

private:
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pAppearanceInstance;
};

} // namespace norva::input
