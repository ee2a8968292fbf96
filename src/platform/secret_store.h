// Where the program keeps the database logins the user asked it to remember: never in the
// settings, but in the desktop's keyring (the Secret Service on Linux) when one answers, and
// otherwise in memory until the program ends.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui.h"

namespace belvo {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Whether what is stored outlives the program (a keyring) or only this run.
    virtual bool Persistent() const = 0;
    // The login stored under `key`; none when there is none or the keyring cannot be read.
    virtual std::optional<Credentials> Find(const std::string& key) = 0;
    // Stores (replaces) the login under `key`. Never fails: a keyring that refuses keeps it for
    // this run only.
    virtual void Store(const std::string& key, const Credentials& credentials) = 0;
    virtual void Forget(const std::string& key) = 0;
};

// Remembered for this run only: the store of a desktop without a keyring, and of the tests.
class SessionSecretStore : public SecretStore {
public:
    bool Persistent() const override { return false; }
    std::optional<Credentials> Find(const std::string& key) override
    {
        const auto found = m_logins.find(key);
        if (found == m_logins.end()) return std::nullopt;
        return found->second;
    }
    void Store(const std::string& key, const Credentials& credentials) override { m_logins[key] = credentials; }
    void Forget(const std::string& key) override { m_logins.erase(key); }

private:
    std::map<std::string, Credentials> m_logins;
};

// A store opened when it is first needed (asking the desktop for its keyring may take a moment,
// which a run that never logs in to a database should not spend).
class SecretStoreOnFirstUse : public SecretStore {
public:
    explicit SecretStoreOnFirstUse(std::function<std::unique_ptr<SecretStore>()> open) : m_open(std::move(open)) {}
    bool Persistent() const override { return Store().Persistent(); }
    std::optional<Credentials> Find(const std::string& key) override { return Store().Find(key); }
    void Store(const std::string& key, const Credentials& credentials) override { Store().Store(key, credentials); }
    void Forget(const std::string& key) override { Store().Forget(key); }

private:
    SecretStore& Store() const
    {
        if (!m_store) m_store = m_open ? m_open() : nullptr;
        if (!m_store) m_store = std::make_unique<SessionSecretStore>();
        return *m_store;
    }

    std::function<std::unique_ptr<SecretStore>()> m_open;
    mutable std::unique_ptr<SecretStore> m_store;
};

}  // namespace belvo
