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

#include "Data/GameDataRecords.h"

struct sqlite3;
struct sqlite3_stmt;
class ColumnReader;

// Owns the two encrypted SQLite connections: the game data "gameplay" (read only, recopied from
// the package at every start) and the player's archive "gameA" (copied from the package template
// only when none exists). The archive is one row (id 1) of table "T_GameSave" with one text
// column per key.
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
    // Opens both files. Only an archive SQLite reads as not a database or as corrupt (or whose
    // "PRAGMA quick_check" lists faults, or cut to nothing) counts as damaged: the archive starts
    // again from whichever readable copy holds the most play (the damaged file itself, then
    // "gameA.bak", then the template), made whole beside it first; the damaged file is then kept
    // as "gameA.damaged-<date>". Any other failure (disk full, I/O error, a lock, a refused open)
    // leaves every file as it is and archiveProblem() set: reads give defaults, writes fail.
    void loadDatabase();
    // Empty when the archive is open and writable; else the file and why.
    const std::string& archiveProblem() const { return archiveProblem_; }
    // Copies the archive through SQLite's online backup to "gameA.bak" (a temporary name first,
    // then renamed); not while an archive scope is open. False, logged, when it failed.
    bool backupArchive();
    static constexpr const char* kBackupSuffix = ".bak";
    // Every copy is written under the destination's name with this suffix, then renamed.
    static constexpr const char* kTemporarySuffix = ".tmp";
    // Why the folder cannot hold the archive (made when missing), or empty when it can.
    static std::string checkDataFolder(const std::string& folder);
    // Copies a packaged file byte for byte through a temporary file that replaces the destination
    // only once complete, so a failed copy never leaves a truncated database. For the game data,
    // copied afresh at every start: unlike the archive's copies it waits for no disk flush.
    bool copyDatabase(const char* source, const char* destination);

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
    static constexpr int kArchiveBusyTimeoutMs = 2000;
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

    // What opening a file showed: sound; damaged (see loadDatabase); or unreadable for now,
    // which says nothing about the file.
    enum class FileHealth { Sound, Damaged, Unreadable };
    // Row 1 of the archive table, column by column (NULL as nothing).
    using ArchiveRow = std::vector<std::pair<std::string, std::optional<std::string>>>;

    void openArchive(const std::string& archivePath);
    void failArchiveOpen(const std::string& archivePath, const std::string& problem);
    // A keyed connection with the busy time-out; null, with the reason, when the open failed.
    sqlite3* openKeyed(const std::string& path, std::string& problem, int flags = kOpenReadWriteCreate) const;
    static sqlite3* openWithKeySpec(const std::string& path, const std::string& keySpec, std::string& problem,
                                    int flags = kOpenReadWriteCreate);
    static constexpr int kOpenReadWriteCreate = 0x06;  // SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
    static FileHealth checkHealth(sqlite3* db, std::string& problem);
    static std::optional<ArchiveRow> readArchiveRow(sqlite3* db, std::string& problem);
    static long long playSecondsOf(const ArchiveRow& row);
    // Replaces the damaged archive; false, with why, when every file was left as it was.
    bool restoreArchive(const std::string& archivePath, std::string& problem);
    // A sound archive at `path` from the template (when packaged) holding the row's values.
    bool rebuildArchive(const std::string& path, const ArchiveRow& row, std::string& problem);
    // The name it is kept under; empty when it could not be moved.
    std::string moveDamagedArchiveAside(const std::string& archivePath, const std::string& problem);
    // The one way a copy takes a file's place: its bytes on the disk, the rename, the folder's
    // entries on the disk. A crash or a full disk leaves the old file or the new, never a part.
    // Without `durable` the flushes are skipped: a copy made again at every start needs none.
    static bool replaceWithCompleteFile(const std::string& temporary, const std::string& destination,
                                        std::string& problem, bool durable = true);
    // Copies the bytes; with `putInPlace` through a temporary name and replaceWithCompleteFile,
    // else straight to `destination` (itself a temporary name).
    static bool copyFileWhole(const std::string& source, const std::string& destination, std::string& problem,
                              bool putInPlace = true, bool durable = true);

    void loadArchiveColumns();
    // One archive statement with the fault hook applied; SQLite's result code.
    int executeOnArchive(const std::string& sql);
    using ArchiveWrites = std::map<std::string, std::string>;
    // Adds the missing columns and stores the values in row 1 now, in one statement; false when
    // it failed.
    bool writeNow(const ArchiveWrites& writes);
    bool addArchiveColumn(const std::string& key);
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
    std::string archiveProblem_;
    // Columns "T_GameSave" is known to hold, so a write skips the add-column statement once
    // the column exists; a missed entry only costs that statement's expected failure.
    std::unordered_set<std::string> archiveColumns_;
    long long archiveKeyAccesses_ = 0;
    // Prepared archive statements by their text, kept across saves.
    std::unordered_map<std::string, sqlite3_stmt*> archiveStatements_;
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
