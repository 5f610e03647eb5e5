#pragma once

#include <string>

namespace hm::cloud {

class Accounts;
class Database;

/// Each user's one record. Every operation throws a Refusal unless `token` signs in the user `userId`.
class Records {
public:
    Records(Database& database, const Accounts& accounts) : database_(database), accounts_(accounts) {}

    /// The record exactly as it was written, or "null" when there is none.
    std::string Read(const std::string& token, const std::string& userId);
    /// The record's version as JSON text, or "null" when there is no record.
    std::string ReadVersion(const std::string& token, const std::string& userId);
    /// Replaces the record with the JSON object `body`, unless the stored one has a higher version.
    void Write(const std::string& token, const std::string& userId, const std::string& body);

private:
    std::string Select(const char* statement, const std::string& token, const std::string& userId);

    Database& database_;
    const Accounts& accounts_;
};

}  // namespace hm::cloud
