#include "platform/secret/keyring_secret_store.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace belvo {

namespace {

// The kind of item the program keeps: the data source's key and the user name as attributes,
// the password as the secret.
const SecretSchema* LoginSchema()
{
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "cz.vexa.Belvo.DatabaseLogin";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "data-source";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        s.attributes[1].name = "user";
        s.attributes[1].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// A GError's message, and the error freed.
std::string Take(GError*& error)
{
    std::string message = error && error->message ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
}

// Whether there is a session bus to ask at all; without one, GLib would try to start one.
bool SessionBusKnown()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

class KeyringSecretStore : public SecretStore {
public:
    bool Persistent() const override { return true; }

    std::optional<Credentials> Find(const std::string& key) override
    {
        if (std::optional<Credentials> kept = m_session.Find(key)) return kept;
        GError* error = nullptr;
        GList* items = secret_password_search_sync(
            LoginSchema(), static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr,
            &error, "data-source", key.c_str(), nullptr);
        if (error) {
            Take(error);
            return std::nullopt;  // a keyring that cannot be read holds nothing for us
        }
        std::optional<Credentials> found;
        if (items) {
            auto* item = static_cast<SecretRetrievable*>(items->data);
            GHashTable* attributes = secret_retrievable_get_attributes(item);
            SecretValue* secret = secret_retrievable_retrieve_secret_sync(item, nullptr, &error);
            const char* user = attributes ? static_cast<const char*>(g_hash_table_lookup(attributes, "user")) : nullptr;
            const char* password = secret ? secret_value_get_text(secret) : nullptr;
            if (!error && password) found = Credentials{user ? user : "", password, true};
            if (error) Take(error);
            if (secret) secret_value_unref(secret);
            if (attributes) g_hash_table_unref(attributes);
        }
        g_list_free_full(items, g_object_unref);
        return found;
    }

    void Store(const std::string& key, const Credentials& credentials) override
    {
        Forget(key);
        GError* error = nullptr;
        const std::string label = "Belvo: " + key;
        secret_password_store_sync(LoginSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), credentials.password.c_str(),
                                   nullptr, &error, "data-source", key.c_str(), "user", credentials.user.c_str(),
                                   nullptr);
        // The keyring refused (locked and not unlocked, full, gone): kept for this run instead.
        if (error) {
            Take(error);
            m_session.Store(key, credentials);
        }
    }

    void Forget(const std::string& key) override
    {
        m_session.Forget(key);
        GError* error = nullptr;
        secret_password_clear_sync(LoginSchema(), nullptr, &error, "data-source", key.c_str(), nullptr);
        if (error) Take(error);
    }

private:
    SessionSecretStore m_session;
};

}  // namespace

std::unique_ptr<SecretStore> OpenSecretStore(std::string* why)
{
    std::string reason;
    if (!SessionBusKnown()) {
        reason = "no session bus (DBUS_SESSION_BUS_ADDRESS is not set)";
    } else {
        // The service itself is asked (and started, where the bus starts it on demand): a bus
        // without one would otherwise hand out a proxy of nobody.
        GError* error = nullptr;
        GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (connection) {
            constexpr int kAnswerWithinMs = 5000;
            GVariant* answer = g_dbus_connection_call_sync(connection, "org.freedesktop.secrets",
                                                           "/org/freedesktop/secrets", "org.freedesktop.DBus.Peer",
                                                           "Ping", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                           kAnswerWithinMs, nullptr, &error);
            if (answer) g_variant_unref(answer);
            g_object_unref(connection);
        }
        if (error) reason = Take(error);
        // libsecret keeps the service it reached for later calls; a bus without one must not
        // stand in for a keyring that starts later.
        secret_service_disconnect();
    }
    if (why) *why = reason;
    if (!reason.empty()) return std::make_unique<SessionSecretStore>();
    return std::make_unique<KeyringSecretStore>();
}

}  // namespace belvo
