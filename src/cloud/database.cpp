/*
 * Wraps one SQLite connection and shares it among threads by group commit. Callers of Transact
 * queue their work; one of them takes the whole queue, runs it in a single SQL transaction and
 * wakes the others with their results. Each piece of work has its own savepoint, so one that
 * throws is undone alone, while a failed commit fails them all.
 */
#include "cloud/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace hm::cloud {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "PRAGMA foreign_keys = ON",
    "BEGIN IMMEDIATE",
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash TEXT)",
    "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY,"
    " user TEXT NOT NULL REFERENCES users ON DELETE CASCADE)",
    "CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user)",
    "CREATE TABLE IF NOT EXISTS resets (user TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE,"
    " token_hash TEXT NOT NULL UNIQUE, expires INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS records (user TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE,"
    " version INTEGER NOT NULL, body TEXT NOT NULL)",
    "COMMIT",
};

// SQLITE_STATIC makes SQLite keep the pointer, not a copy, so the text must live until the
// statement has run. An empty view may hold a null pointer, which would be bound as NULL; "" keeps
// it an empty text.
int Bind(sqlite3_stmt* statement, int index, const Sql::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Sql::Row ReadRow(sqlite3_stmt* statement) {
    Sql::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}

}  // namespace

void Sql::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}
void Sql::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Sql::Sql(const std::string& file) {
    // It holds the password and token hashes: the owner's alone, also when an older file or the umask said otherwise.
    if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600); made >= 0) close(made);
    chmod(file.c_str(), 0600);
    sqlite3* connection = nullptr;
    // NOMUTEX leaves locking to the user of the connection: Database lets one thread at a time
    // near it. SQLite can return a handle even when opening fails, so it is owned before the
    // result is checked.
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

std::optional<Sql::Row> Sql::Run(const char* statement, std::initializer_list<Value> values) {
    auto& compiled = compiled_[statement];
    if (!compiled) {
        sqlite3_stmt* fresh = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), statement, -1, &fresh, nullptr));
        compiled.reset(fresh);
    }
    int index = 0;
    // Parameters count from 1. A reset keeps old bindings, so each call must give a value for
    // every parameter.
    for (const Value& value : values) Check(Bind(compiled.get(), ++index, value));

    std::optional<Row> row;
    if (sqlite3_step(compiled.get()) == SQLITE_ROW) row = ReadRow(compiled.get());
    Check(sqlite3_reset(compiled.get()));  // Reports the step's error too.
    return row;
}

void Sql::Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

Database::Database(const std::string& file) : sql_(file) {
    for (const char* statement : kSetUp) sql_.Run(statement);
}

// `work` may run on another caller's thread, and must not call Transact itself: it would wait for
// the commit it is part of.
void Database::Transact(const std::function<void(Sql&)>& work) {
    Job job{work};
    std::unique_lock lock(mutex_);
    waiting_.push_back(&job);
    // While A commits, B, C and D queue up. If C wakes first, it takes all three jobs, and B and D
    // find theirs finished.
    committed_.wait(lock, [&] { return job.finished || !committing_; });
    if (!job.finished) {
        // Holds this caller's own job too. The pointers into other callers' stacks stay valid
        // because those callers wait until their job is finished.
        const std::vector<Job*> jobs = std::exchange(waiting_, {});
        committing_ = true;
        lock.unlock();
        Commit(jobs);
        lock.lock();
        committing_ = false;
        for (Job* done : jobs) done->finished = true;
        committed_.notify_all();
    }
    if (job.failure) std::rethrow_exception(job.failure);
}

void Database::Commit(const std::vector<Job*>& jobs) {
    try {
        sql_.Run("BEGIN IMMEDIATE");
        for (Job* job : jobs) {
            sql_.Run("SAVEPOINT job");
            try {
                job->work(sql_);
            } catch (...) {
                job->failure = std::current_exception();
                // ROLLBACK TO undoes the work but leaves the savepoint open, so the RELEASE below
                // is needed in both cases.
                sql_.Run("ROLLBACK TO job");
            }
            sql_.Run("RELEASE job");
        }
        sql_.Run("COMMIT");
    } catch (const std::exception& error) {
        // Nothing was committed, so jobs that had succeeded must fail as well.
        for (Job* job : jobs) job->failure = std::make_exception_ptr(std::runtime_error(error.what()));
        try {
            sql_.Run("ROLLBACK");
        } catch (const std::exception&) {
            // After a full disk or an I/O error SQLite has rolled back by itself.
        }
    }
}

}  // namespace hm::cloud
