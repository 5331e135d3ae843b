#pragma once

#include <QObject>

#include <memory>

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

namespace norva::minimap
{

// What QML-made minimap items reach through the root context property "MinimapManager": the
// cyclopedia map's static data. Holds it only, so the minimap needs nothing of the cyclopedia
// but its name.
class TMinimapManager : public QObject, public std::enable_shared_from_this<TMinimapManager>
{
    Q_OBJECT

public:
    explicit TMinimapManager(
        std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);
    ~TMinimapManager() override;

    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const;

private:
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

} // namespace norva::minimap
