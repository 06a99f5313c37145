/*
 * Folds names to their lookup form and chooses the database backend by the prefix of a URL.
 */
#include "AccountStore.h"

#include <cctype>

#include "PostgresStore.h"
#include "SqliteStore.h"

namespace accounts {

std::string LookupKey(std::string text) {
    // tolower is undefined for negative values, so bytes above 127 go through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::unique_ptr<AccountStore> OpenStore(const std::string& url) {
    if (url.rfind("sqlite:", 0) == 0) {
        // "sqlite:" is 7 characters, so "sqlite:game.db" opens game.db.
        std::string file = url.substr(7);
        if (file.empty()) throw StoreError("--database sqlite: needs a file name");
        return std::make_unique<SqliteStore>(file);
    }
    if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStore>(url);
    throw StoreError("--database must be sqlite:FILE or postgresql://...");
}

}  // namespace accounts
