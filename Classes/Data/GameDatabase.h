#pragma once
#include <memory>
#include <string>
#include <unordered_set>

struct sqlite3;

// Owns the two encrypted SQLite connections: the game data "gameplay" (read only, recopied from
// the package at every start) and the player's archive "gameA" (copied from the package template
// only when none exists). The archive is one row (id 1) of table "T_GameSave" with one text
// column per key.
class GameDatabase {
public:
    static GameDatabase* getInstance();
    // Closes both connections and forgets the object, so that the next getInstance() opens the
    // files again as a new run would. For tests and tools; the game never calls it.
    static void resetInstance();

    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Stores the key: the pieces joined fifth, second, fourth, third, first.
    void setW(std::string first, std::string second, std::string third, std::string fourth, std::string fifth);
    void loadDatabase();
    // Copies a packaged file byte for byte through a temporary file that replaces the destination
    // only once complete, so a failed copy never leaves a truncated database behind.
    bool copyDatabase(const char* source, const char* destination);

    // Archive table.
    void initGameSaveTable();
    // The stored text of the key, or the default when it was never written, is NULL, or the key
    // is not a bare SQL name. An empty stored text is returned as it is.
    std::string getValueForKeyFromGameA(const char* key, std::string defaultValue);
    // Writes at once; adds the key's column on first use. A key that is not a bare SQL name is
    // logged and nothing is stored.
    void setGameAValueForKey(std::string key, std::string value);
    // The full save wraps its writes in one transaction: one commit instead of one per key.
    bool beginArchiveTransaction();
    bool commitArchiveTransaction();
    // Ends a transaction that failed to commit; nothing when none is open.
    void rollbackArchiveTransaction();

    // One value of the game data: `column` of the row of `table` whose id is `id`; empty when
    // there is none. Column and table must be bare SQL names.
    std::string getValueForKeyFromGamePlay(std::string column, std::string table, int id);

    // Whether a name may be spliced into SQL as an identifier: [A-Za-z_][A-Za-z0-9_]*. Quoting
    // is no substitute: SQLite reads a double-quoted unknown column as a string literal.
    static bool isBareSqlName(const std::string& name);

    // Logs a failed statement the way every database operation does.
    static void logStatementError(const char* operation, int line, const std::string& sql, int result);

    sqlite3* gamePlayConnection() const { return gamePlay_; }

    static constexpr const char* kArchiveFileName = "gameA";
    static constexpr const char* kGamePlayFileName = "gameplay";
    static constexpr const char* kGameSaveTable = "T_GameSave";

private:
    GameDatabase() = default;
    void loadArchiveColumns();
    bool executeOnArchive(const char* sql);

    sqlite3* gamePlay_ = nullptr;
    sqlite3* gameA_ = nullptr;
    std::string key_;
    // Columns "T_GameSave" is known to hold, so a write skips the add-column statement once
    // the column exists; a missed entry only costs that statement's expected failure.
    std::unordered_set<std::string> archiveColumns_;

    static std::unique_ptr<GameDatabase> instance_;
};
