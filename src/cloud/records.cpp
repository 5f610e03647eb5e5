/*
 * Stores and returns one JSON record per user. Every operation resolves the token and compares its
 * user with the requested one inside the same transaction as its SQL, so check and access see the
 * same state. Both reads go through Select and differ only in the column they fetch.
 */
#include "cloud/records.h"

#include "cloud/accounts.h"
#include "cloud/json_body.h"
#include "cloud/protocol.h"

namespace hm::cloud {
namespace {

void RequireOwner(const std::string& callerId, const std::string& userId) {
    if (callerId != userId) throw Refusal{Error::PermissionDenied, "this record is another user's"};
}

}  // namespace

std::string Records::Read(const std::string& token, const std::string& userId) {
    return Select("SELECT body FROM records WHERE user = ?", token, userId);
}

std::string Records::ReadVersion(const std::string& token, const std::string& userId) {
    return Select("SELECT version FROM records WHERE user = ?", token, userId);
}

void Records::Write(const std::string& token, const std::string& userId, const std::string& body) {
    // Parsed before the transaction, so a malformed body is refused without touching the database.
    // A body with no saveVersion counts as version 0.
    const std::int64_t version = JsonBody(body).Count(kVersionNode);
    database_.Transact([&](Sql& sql) {
        RequireOwner(accounts_.UserOf(sql, token), userId);
        // Only a strictly higher version blocks the write: with 7 stored, 6 is refused while 7 and
        // 8 replace the record.
        if (sql.Run("SELECT 1 FROM records WHERE user = ? AND version > ?", {userId, version})) {
            throw Refusal{Error::RecordIsNewer, "the stored record has a higher saveVersion"};
        }
        sql.Run(
            "INSERT INTO records (user, version, body) VALUES (?1, ?2, ?3)"
            " ON CONFLICT (user) DO UPDATE SET version = ?2, body = ?3",
            {userId, version, body});
    });
}

std::string Records::Select(const char* statement, const std::string& token, const std::string& userId) {
    std::optional<Sql::Row> row;
    database_.Transact([&](Sql& sql) {
        RequireOwner(accounts_.UserOf(sql, token), userId);
        row = sql.Run(statement, {userId});
    });
    return row ? row->at(0) : "null";
}

}  // namespace hm::cloud
