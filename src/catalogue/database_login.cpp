#include "catalogue/database_login.h"

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/ascii.h"

namespace belvo {

namespace {

using Keys = std::span<const std::string_view>;

// The spellings of the attributes that drivers read.
constexpr std::string_view kUserKeys[] = {"UID", "USER", "USERNAME"};
constexpr std::string_view kPasswordKeys[] = {"PWD", "PASSWORD"};
constexpr std::string_view kServerKeys[] = {"SERVER", "SERVERNAME", "HOST"};
constexpr std::string_view kDatabaseKeys[] = {"DATABASE", "DB"};

bool OneOf(std::string_view key, Keys keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return SameIgnoringAsciiCase(key, k); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// One "key=value" of a connection string: its text as written, its key and its value (braces
// removed, "}}" read as "}").
struct Attribute {
    std::string_view raw;
    std::string_view key;
    std::string value;
};

// The attributes of a connection string, in order. A ";" inside braces belongs to the value; a
// brace that is never closed takes the rest of the string.
std::vector<Attribute> Attributes(std::string_view text)
{
    std::vector<Attribute> attributes;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        Attribute attribute;
        const std::size_t equals = text.find_first_of("=;", pos);
        if (equals == std::string_view::npos || text[equals] == ';') {
            // A piece without "=": kept as it stands.
            pos = equals == std::string_view::npos ? text.size() : equals;
            attribute.key = Trim(text.substr(start, pos - start));
        } else {
            attribute.key = Trim(text.substr(start, equals - start));
            pos = equals + 1;
            while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
            if (pos < text.size() && text[pos] == '{') {
                ++pos;
                while (pos < text.size()) {
                    if (text[pos] == '}') {
                        if (pos + 1 < text.size() && text[pos + 1] == '}') {
                            attribute.value += '}';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    attribute.value += text[pos++];
                }
                while (pos < text.size() && text[pos] != ';') ++pos;  // nothing belongs after the brace
            } else {
                const std::size_t end = std::min(text.find(';', pos), text.size());
                attribute.value = std::string(Trim(text.substr(pos, end - pos)));
                pos = end;
            }
        }
        attribute.raw = Trim(text.substr(start, pos - start));
        if (!attribute.raw.empty()) attributes.push_back(std::move(attribute));
        ++pos;  // past the ";"
    }
    return attributes;
}

// The connection string without the attributes whose keys are listed.
std::string Without(std::string_view connection, Keys keys1, Keys keys2 = {})
{
    std::string result;
    for (const Attribute& attribute : Attributes(connection)) {
        if (OneOf(attribute.key, keys1) || OneOf(attribute.key, keys2)) continue;
        if (!result.empty()) result += ';';
        result += attribute.raw;
    }
    return result;
}

std::optional<std::string> FirstOf(std::string_view connection, Keys keys)
{
    for (std::string_view key : keys)
        if (std::optional<std::string> value = ConnectionAttribute(connection, key)) return value;
    return std::nullopt;
}

std::optional<std::string> Server(std::string_view connection)
{
    return FirstOf(connection, kServerKeys);
}

std::optional<std::string> DatabaseName(std::string_view connection)
{
    return FirstOf(connection, kDatabaseKeys);
}

}  // namespace

bool IsLoginFailure(std::string_view diagnostic)
{
    // SQLSTATE class 28 is the standard's class of refused logins. PostgreSQL's driver reports every
    // failed connection as 08001, so the server's own words tell a refused login from the rest.
    return ContainsIgnoringAsciiCase(diagnostic, "(SQLSTATE 28") ||
           ContainsIgnoringAsciiCase(diagnostic, "password authentication failed") ||
           ContainsIgnoringAsciiCase(diagnostic, "no password supplied");
}

std::string ConnectionStringValue(std::string_view value)
{
    // Only what a reader of the string would misread is braced: a ";", a "{" at the start, blanks
    // at either end. Some drivers take braces literally in other attributes than the password
    // (psqlODBC in UID), so a value that can stand as it is stays so.
    const bool plain = value.find(';') == std::string_view::npos && !value.starts_with('{') && value == Trim(value);
    if (plain) return std::string(value);
    std::string braced = "{";
    for (char c : value) {
        braced += c;
        if (c == '}') braced += '}';
    }
    return braced + "}";
}

std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view key)
{
    for (Attribute& attribute : Attributes(connection))
        if (SameIgnoringAsciiCase(attribute.key, key)) return std::move(attribute.value);
    return std::nullopt;
}

std::string WithLogin(std::string_view connection, const Credentials& login)
{
    std::string result = Without(connection, kUserKeys, kPasswordKeys);
    const auto add = [&](std::string_view key, const std::string& value) {
        if (!result.empty()) result += ';';
        result += key;
        result += ConnectionStringValue(value);
    };
    if (!login.user.empty()) add("UID=", login.user);
    add("PWD=", login.password);
    return result;
}

std::string WithoutPassword(std::string_view connection) { return Without(connection, kPasswordKeys); }

std::string LoginKey(std::string_view connection)
{
    if (std::optional<std::string> dsn = ConnectionAttribute(connection, "DSN"); dsn && !dsn->empty()) return "DSN=" + *dsn;
    std::string key;
    const auto add = [&](std::string_view name, const std::optional<std::string>& value) {
        if (!value) return;
        if (!key.empty()) key += ';';
        key += std::string(name) + "=" + ConnectionStringValue(*value);
    };
    add("SERVER", Server(connection));
    add("PORT", ConnectionAttribute(connection, "PORT"));
    add("DATABASE", DatabaseName(connection));
    return key.empty() ? Without(connection, kUserKeys, kPasswordKeys) : key;
}

std::string LoginPlace(std::string_view connection)
{
    if (std::optional<std::string> dsn = ConnectionAttribute(connection, "DSN"); dsn && !dsn->empty())
        return "zdroj dat " + *dsn;
    const std::optional<std::string> database = DatabaseName(connection);
    const std::optional<std::string> server = Server(connection);
    std::string place = "databázi";
    if (database) place += " " + *database;
    if (server) {
        place += " na serveru " + *server;
        if (std::optional<std::string> port = ConnectionAttribute(connection, "PORT")) place += ":" + *port;
    }
    return place;
}

std::string ConnectWithLogin(Database& database, const std::string& connection, Ui* ui, SecretStore* remembered)
{
    const std::string key = LoginKey(connection);
    const std::optional<std::string> givenUser = FirstOf(connection, kUserKeys);

    // The login added to the connection string; none: the string as it is.
    std::optional<Credentials> login;
    bool loginRemembered = false;
    if (remembered && !FirstOf(connection, kPasswordKeys)) {
        login = remembered->Find(key);
        // A user name written in the connection string is the one to log in as.
        if (login && givenUser && *givenUser != login->user) login.reset();
        loginRemembered = login.has_value();
    }

    const RememberOffer offer = !remembered                 ? RememberOffer::None
                                : remembered->Persistent() ? RememberOffer::Keyring
                                                           : RememberOffer::ThisSession;
    for (int prompts = 0;; ++prompts) {
        std::string failure;
        try {
            std::string completed = database.Connect(login ? WithLogin(connection, *login) : connection);
            if (login) {
                if (login->remember && remembered && !loginRemembered) remembered->Store(key, *login);
                completed = WithoutPassword(completed);
            }
            return completed;
        } catch (const DatabaseError& refused) {
            if (!IsLoginFailure(refused.what())) throw;
            if (loginRemembered) {
                remembered->Forget(key);
                loginRemembered = false;
            }
            if (!ui || prompts >= kLoginPrompts) throw;
            failure = refused.what();
        }
        LoginRequest request;
        request.where = LoginPlace(connection);
        request.user = login ? login->user : givenUser.value_or("");
        request.failure = failure;
        request.remember = offer;
        std::optional<Credentials> answer = ui->AskLogin(request);
        if (!answer) throw OperationCancelled();
        if (offer == RememberOffer::None) answer->remember = false;
        login = std::move(answer);
    }
}

}  // namespace belvo
