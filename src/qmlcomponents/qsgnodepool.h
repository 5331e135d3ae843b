#pragma once

#include <vector>

namespace norva::qmlcomponents
{

// Free nodes of one class. Taking pops the last one or makes a new one; giving back has no
// limit. Nodes still in the pool die with it.
template <typename T>
class TQSGNodePool
{
public:
    TQSGNodePool() = default;
    TQSGNodePool(const TQSGNodePool&) = delete;
    TQSGNodePool& operator=(const TQSGNodePool&) = delete;
    virtual ~TQSGNodePool()
    {
        for (T* pNode : m_FreeNodes)
        {
            delete pNode;
        }
    }

    T* take()
    {
        if (m_FreeNodes.empty())
        {
            return new T();
        }
        T* pNode = m_FreeNodes.back();
        m_FreeNodes.pop_back();
        return pNode;
    }

    void giveBack(T* pNode) { m_FreeNodes.push_back(pNode); }
    std::size_t size() const { return m_FreeNodes.size(); }

private:
    std::vector<T*> m_FreeNodes;
};

} // namespace norva::qmlcomponents
