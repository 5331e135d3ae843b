#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace norva::config
{

// One block of the settings that belong to a character rather than to the whole client. Each
// block is written to a JSON file of its own, named by its key, in the character's folder.
// Blocks announce every change of their persistent state through configurationChangedFromUserInput;
// the character configuration manager then knows it has something to write.
class ICharacterConfigurationBase : public QObject
{
    Q_OBJECT

public:
    ICharacterConfigurationBase() = default;
    ~ICharacterConfigurationBase() override = default;
    ICharacterConfigurationBase(const ICharacterConfigurationBase&) = delete;
    ICharacterConfigurationBase& operator=(const ICharacterConfigurationBase&) = delete;

    // The block's key, also the base name of its file; constant for the class.
    virtual QString getJsonKey() const = 0;
    // The whole persistent state; may throw std::runtime_error for a state it cannot write.
    virtual QJsonObject toJson() const = 0;
    // Sets the persistent state from a file's object; may throw std::runtime_error.
    virtual void fromJson(const QJsonObject& Object) = 0;

signals:
    void configurationChangedFromUserInput();
};

} // namespace norva::config
