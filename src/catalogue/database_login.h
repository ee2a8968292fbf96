// Logging in to the maker's database. A data source that needs a user name or a password that
// its connection text lacks (or holds wrong) is refused by the driver; the program then asks the
// user for them and connects again with them added to the connection text, a few times at most.
// What the user asked to remember is kept in a SecretStore, never in the settings: the completed
// connection text handed back (which the settings keep) holds no password that was added.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/database.h"
#include "platform/secret_store.h"
#include "platform/ui.h"

namespace belvo {

// How many times the user is asked before the driver's refusal stands.
inline constexpr int kLoginPrompts = 3;

// Connects `database` with the connection string `connection` (as Database::ChooseConnection
// makes it) and returns the completed connection text that the driver reports, less any password
// that this function added.
//
// A login that `remembered` holds for this data source is used without asking, when the
// connection string has no password of its own. When the driver refuses the login (SQLSTATE class
// 28, or a driver's "password authentication failed" / "no password supplied"), `ui` is asked
// (Ui::AskLogin, with the driver's message and the user name to fill in) and the connection is
// tried again with UID and PWD set to the answer. A remembered login that is refused is forgotten.
// An answer the user asked to remember is stored once it has logged in.
//
// Raises OperationCancelled when the user cancels the prompt (nothing is to be reported), and
// DatabaseError with the driver's message when the connection fails otherwise: for another
// reason than the login, without a `ui`, or still after kLoginPrompts answers.
std::string ConnectWithLogin(Database& database, const std::string& connection, Ui* ui, SecretStore* remembered);

// Whether a driver's diagnostic (as DatabaseError carries it) says that the login was refused or
// that a user name or password is missing.
bool IsLoginFailure(std::string_view diagnostic);

// A value as a connection string holds it: as it is when it can stand so, otherwise (a ";", a
// "{" at the start, blanks at either end) in braces ("{a;b}"), a "}" within doubled.
std::string ConnectionStringValue(std::string_view value);

// The value of an attribute of a connection string (key in any letter case, braces removed);
// none when the string has no such attribute.
std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view key);

// The connection string with its user name and password (UID, PWD and their other spellings)
// replaced by `login`'s; an empty user name is left out, so that the driver takes its default.
std::string WithLogin(std::string_view connection, const Credentials& login);

// The connection string without its password (PWD, PASSWORD).
std::string WithoutPassword(std::string_view connection);

// The key under which a data source's login is remembered: "DSN=name" for a data source, else
// its server, port and database, so that the same data source has the same key whether its
// connection text is the one the user gave or the one the driver completed.
std::string LoginKey(std::string_view connection);

// The data source as the login prompt names it ("zdroj dat Karno", "databázi karno na serveru
// db.example:5432").
std::string LoginPlace(std::string_view connection);

}  // namespace belvo
