#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Data/ArchiveFile.h"
#include "Data/GameDataRecords.h"

struct sqlite3;
struct sqlite3_stmt;
class ColumnReader;

// Owns the two encrypted SQLite connections: the game data "gameplay" (read only, copied from the
// package whenever the copy differs) and the player's archive "gameA" (whose file's life is
// ArchiveFile's). The archive is one row (id 1) of table "T_GameSave" with one text column per key.
class GameDatabase {
public:
    // One animation set of battle units ("T_SoldierAnimations"). Each range is
    // "prefix-first-last"; the table stores dead before hurt, the record hurt before dead.
    struct SoldierBattleAnimationInfo {
        int animationId = 0;
        std::string description;
        std::string attackOne;
        std::string attackTwo;
        std::string charge;
        std::string hurt;
        std::string dead;
        std::string idle;
        std::string pose;
    };

    static GameDatabase* getInstance();
    // Closes both connections and forgets the object, so that the next getInstance() opens the
    // files again as a new run would. For tests and tools; the game never calls it.
    static void resetInstance();

    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    // Stores the key: the pieces joined fifth, second, fourth, third, first.
    void setW(std::string first, std::string second, std::string third, std::string fourth, std::string fifth);
    // Opens the archive (see ArchiveFile: damage, restore, what stops the open), then the game
    // data: copied from the package only when the copy is not byte for byte the same (through a
    // temporary name), opened read only and its schema read.
    void loadDatabase();
    // Empty when the archive is open and writable; else the file and why.
    const std::string& archiveProblem() const { return archiveProblem_; }
    // Empty when the game data is open and reads; else the file and why. Loaders then give nothing.
    const std::string& gamePlayProblem() const { return gamePlayProblem_; }
    // Copies the archive to "gameA.bak" at once (ArchiveFile::backUpNow); not while an archive
    // scope is open. False, logged, when it failed.
    bool backupArchive();
    // Starts the same copy a few pages a frame (ArchiveFile::startBackup).
    bool startArchiveBackup();
    bool isArchiveBackupUnderway() const;
    // Copies a packaged file byte for byte through a temporary file that replaces the destination
    // only once complete, so a failed copy never leaves a truncated database; false, with why.
    bool copyDatabase(const char* source, const char* destination, std::string& problem);

    // Archive table.
    void initGameSaveTable();
    // The stored text of the key, or the default when it was never written, is NULL, or the key
    // is not a bare SQL name. An empty stored text is returned as it is.
    std::string getValueForKeyFromGameA(const char* key, std::string defaultValue);
    // Adds the key's column on first use. Outside an archive scope the write is its own commit;
    // inside one it joins the scope (see ArchiveTransaction). False when the key is refused, the
    // statement failed or the open scope has already failed; a refused key is logged.
    bool setGameAValueForKey(std::string key, std::string value);
    // How many reads and writes of archive keys were asked for since the files were opened; lets
    // tests hold the paths that must stay off the archive to it.
    long long getArchiveKeyAccessCount() const { return archiveKeyAccesses_; }

    // The archive scope behind ArchiveTransaction. open joins a scope already open (depth + 1);
    // close(keep) of the outermost flushes the coalesced writes and commits them in one
    // transaction, or rolls everything back when `keep` is false, a write failed or the commit
    // failed. Inner closes only record a failure. Returns whether the scope can still commit
    // (outermost: whether it did).
    void openArchiveScope();
    bool closeArchiveScope(bool keep);
    int archiveScopeDepth() const { return scopeDepth_; }
    // Counts the rolled-back scopes, so caches of archive values know to read again.
    int archiveRollbackCount() const { return rollbackCount_; }

    // How long a statement waits for another connection's lock before it fails.
    static constexpr int kArchiveBusyTimeoutMs = ArchiveFile::kBusyTimeoutMs;
    // Test switches: the busy time-out of connections opened afterwards (and the open one);
    // writes inside a scope executed one by one at once instead of coalesced (same result,
    // more statements); a hook that makes any archive statement it returns true for fail with
    // an I/O error, as a failing disk would.
    static void setArchiveBusyTimeoutMs(int milliseconds);
    static void setArchiveWritesOneByOne(bool oneByOne);
    static bool archiveWritesOneByOne();
    static void setArchiveFaultHook(std::function<bool(const std::string& sql)> failsStatement);

    // One value of the game data: `column` of the row of `table` whose id is `id`; empty when
    // there is none. Column and table must be bare SQL names.
    std::string getValueForKeyFromGamePlay(std::string column, std::string table, int id);

    // Whether a name may be spliced into SQL as an identifier: [A-Za-z_][A-Za-z0-9_]*. Quoting
    // is no substitute: SQLite reads a double-quoted unknown column as a string literal.
    static bool isBareSqlName(const std::string& name);

    // ---- Game-data loaders: each reads its table whole and returns the rows in table order;
    // a failed statement is logged and gives no rows. ----

    BattleData getBattleData();
    std::vector<SoldierBattleAnimationInfo> getAllSoldierBattleAnimationInfos();
    // The id of the first animation set with the description; kNoAnimationId when none has it.
    int queryBattleAnimationID(std::string description);
    static constexpr int kNoAnimationId = -1;

    // The one cached loader: reads the table while the cache is empty, then answers the cache.
    std::vector<MinisterData>& getMinisterDatas();
    std::vector<MinisterAddtionDatas> getMinisterAddtionDatas();
    std::vector<MinisterSkillInfoDatas> getMinisterSkillInfoDatas();
    // 28 ladders, one per minister; entry r of a ladder is level r + 1.
    std::vector<std::vector<MinisterConsumeData>> getMinisterConsumeData();
    std::vector<RunnersData> getRunnersDatas();
    std::vector<SodrunOfficeData> getSodrunOfficeData();
    std::vector<CourtLevelData> getCourtLevelData();
    std::vector<CourtStepData> getCourtStepData();
    std::vector<DrumsDatas> getSodrunDrumsDatas();
    static constexpr int kMinisterLadderCount = 28;
    // Up to this many columns a write lacks are added one statement each; more, at once.
    static constexpr size_t kColumnsAddedOneByOne = 4;

    std::vector<StateInfo> getStateInfos();
    std::vector<CityInfo> getAllCityInfos();
    std::vector<TeamInfo> getInitTeamInfos();
    std::vector<LevelInfo> getAllLevelInfos();
    std::vector<LevelInfo> getEliteLevelInfos();
    std::vector<EnemySoldierData> getEnemySoldierDatas();

    std::vector<SoldierBaseData> getSoldierBaseDatas(int n);
    std::vector<SoldierTrainData> getSoldierTrainDatas();
    std::vector<StateTechnologyData> getStateTechnologyData(StateTechnologyType kind);
    std::vector<MyGeneralOverviewData> getMyGeneralOverviewDatas();
    std::vector<MyGeneralPropertyData> getMyGeneralPropertyDatas(GENERAL_TYPES general);
    std::vector<EnemyGeneralOverviewData> getEnemyGeneralOverviewDatas();
    // The table "EnemyGeneral_" + name; a name that does not make a bare SQL name gives no rows.
    std::vector<EnemyGeneralPropertyData> getEnemyGeneralPropertyDatas(std::string name);
    std::vector<ArtifactSkillData> getArtifactDatas();
    std::vector<EquipDescribeData> getMyEquipDescribeDatas();
    std::vector<MyGeneralBuffData> getMyGeneralBuffDatas();
    std::vector<EquipData> getGeneralEquipData();
    std::vector<AwakenData> getGeneralAwakenData();
    std::vector<GeneralSkillUpgData> getGeneralSkillUpgData();

    std::vector<DefCampData> getDefCampDataVec();
    std::vector<DefWallData> getDefWallDataVec();
    std::vector<DefMoatData> getDefMoatDataVec();
    std::vector<DefATData> getDefATDataVec();

    std::vector<StoreData> getStoreData();
    std::vector<CardAttributes> getCardDatas();
    std::vector<AchievementScrollList> getAchievementScroll();
    std::vector<AchievementData> getAchievementData();
    std::vector<ActiveEventData> getActiveEventData();
    // Dialogue n holds the lines with ids 100n to 100n + 99; always at least one dialogue.
    std::vector<std::vector<MsgBoxData>> getMsgBoxData();
    std::vector<HaremData> getHaremDataVec();
    std::map<int, std::string> getHaremDialogContentDataMap();
    // Twelve groups, one per lady; rows naming no lady 0 to 11 are logged and skipped.
    std::vector<std::vector<HaremDialogData>> getHaremDialogDataVec();

    static constexpr const char* kArchiveFileName = "gameA";
    static constexpr const char* kGamePlayFileName = "gameplay";
    static constexpr const char* kGameSaveTable = "T_GameSave";

private:
    GameDatabase() = default;
    // Logs a failed statement the way every database operation does.
    static void logStatementError(const char* operation, int line, const std::string& sql, int result);
    // The loader form: prepare on the game data, log a failure with the operation's name and
    // line, hand every row to `fill`, finalize.
    template <class Fill>
    void forEachRow(const char* operation, int line, const std::string& sql, Fill fill);
    template <class Record, class Fill>
    std::vector<Record> loadRows(const char* operation, int line, const std::string& sql, Fill fill);
    template <class Record>
    std::vector<Record> loadDefTable(const char* operation, int line, const char* table);

    void openArchive(const std::string& folder);
    void loadGamePlay(const std::string& gamePlayPath);

    void loadArchiveColumns();
    // One archive statement with the fault hook applied; SQLite's result code.
    int executeOnArchive(const std::string& sql);
    using ArchiveWrites = std::map<std::string, std::string>;
    // Adds the missing columns and stores the values in row 1 now, in one statement; false when
    // it failed.
    bool writeNow(const ArchiveWrites& writes);
    // Adds the columns of the writes the table lacks; false, logged, when it failed.
    bool addArchiveColumns(const ArchiveWrites& writes);
    bool addArchiveColumn(const std::string& key);
    // The column definitions of the archive table's statement, between its parentheses; nothing
    // when it is not a plain one.
    std::optional<std::string> archiveTableColumns();
    // Makes the table again from its column definitions with the keys' columns added, in one
    // savepoint; false when it failed (and nothing changed).
    bool rebuildArchiveTable(const std::string& columns, const std::vector<std::string>& keys);
    // An archive statement with the fault hook applied, run with its texts bound; SQLite's result.
    int runArchiveStatement(const std::string& sql, const std::vector<const std::string*>& values);
    // The cached prepared statement of the text, reset; null, with SQLite's result, when it failed.
    sqlite3_stmt* archiveStatement(const std::string& sql, int& result);
    void finalizeArchiveStatements();
    bool flushPendingWrites();
    // Ends the open SQL transaction, if any, and forgets what the scope held.
    void rollbackArchiveScope();

    sqlite3* gamePlay_ = nullptr;
    sqlite3* gameA_ = nullptr;
    std::string key_;
    std::unique_ptr<ArchiveFile> archive_;
    std::string archiveProblem_;
    std::string gamePlayProblem_;
    // Columns "T_GameSave" is known to hold, so a write skips the add-column statement once
    // the column exists; a missed entry only costs that statement's expected failure.
    std::unordered_set<std::string> archiveColumns_;
    long long archiveKeyAccesses_ = 0;
    // Prepared archive statements by their text, kept across saves, with when each was last used.
    struct CachedStatement {
        sqlite3_stmt* handle = nullptr;
        long long lastUse = 0;
    };
    std::unordered_map<std::string, CachedStatement> archiveStatements_;
    long long statementUses_ = 0;
    // The open scope: its depth, its coalesced writes (key order), whether a write in it failed,
    // whether its SQL transaction has begun.
    int scopeDepth_ = 0;
    ArchiveWrites pendingWrites_;
    bool scopeFailed_ = false;
    bool scopeBegun_ = false;
    int rollbackCount_ = 0;
    std::vector<MinisterData> ministerDatas_;

    static std::unique_ptr<GameDatabase> instance_;
};
