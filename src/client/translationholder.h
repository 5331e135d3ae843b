#pragma once

#include <memory>

class QTranslator;

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::client
{

// Keeps the installed translation of the interface texts. Destroying the holder removes the
// translator from the application and deletes it.
class TTranslationHolder
{
public:
    explicit TTranslationHolder(std::shared_ptr<norva::shared::TNorvaFileSystemHelper> FileSystemHelper);
    ~TTranslationHolder();
    TTranslationHolder(const TTranslationHolder&) = delete;
    TTranslationHolder& operator=(const TTranslationHolder&) = delete;

    // Replaces the installed translator by a new one loaded from "client.en" in the executable's
    // folder. When that fails the texts stay their ids and a warning is logged; returns whether
    // the translation is installed.
    bool loadTranslation();

    bool hasTranslator() const { return m_pTranslator != nullptr; }

private:
    void removeTranslator();

    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    QTranslator* m_pTranslator = nullptr;
};

} // namespace norva::client
