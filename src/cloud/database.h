#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hm::cloud {

/// A connection to an SQLite file. Every failure throws std::runtime_error.
class Sql {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    /// A row's columns as text; NULL reads as empty.
    using Row = std::vector<std::string>;

    /// Opens `file`; a new one is readable by its owner only.
    explicit Sql(const std::string& file);

    /// Runs one statement with `values` bound to its parameters and returns its first row, if it has one.
    /// `statement` is a string literal: its compiled form is kept under its address.
    std::optional<Row> Run(const char* statement, std::initializer_list<Value> values = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> compiled_;
};

/// The service's tables, shared by all request threads.
///
/// Waiting for the disk is what a write costs, so the transactions that queue up during one commit
/// are committed together by the next.
class Database {
public:
    explicit Database(const std::string& file);

    /// Runs `work` as a transaction and returns once it is on the disk. If `work` throws, it has changed nothing and
    /// the exception reaches the caller.
    void Transact(const std::function<void(Sql&)>& work);

private:
    struct Job {
        const std::function<void(Sql&)>& work;
        std::exception_ptr failure;
        bool finished = false;
    };

    void Commit(const std::vector<Job*>& jobs);

    Sql sql_;
    std::mutex mutex_;
    std::condition_variable committed_;
    std::vector<Job*> waiting_;
    bool committing_ = false;
};

}  // namespace hm::cloud
