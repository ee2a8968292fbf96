// The database logins the user asked to remember, in the desktop's keyring: the Secret Service
// (GNOME Keyring, KWallet, KeePassXC, ...) reached through libsecret. Each login is one item of
// the default collection, found by the data source's key; the password is the item's secret and
// the user name one of its attributes, so nothing of it lands in the settings file.
#pragma once

#include <memory>
#include <string>

#include "platform/secret_store.h"

namespace belvo {

// The keyring when a Secret Service answers on the session bus, otherwise a store for this run
// only. `why`, when given, receives the reason why the keyring is not used (empty when it is).
std::unique_ptr<SecretStore> OpenSecretStore(std::string* why = nullptr);

}  // namespace belvo
