/*
 * Drives the service in-process by handing requests straight to Handle, with no network between.
 * The fixture replaces the outside world: mail lands in a member, and time is a number that stands
 * still until a test adds to it. Most tests get a session from Anonymous or Registered, then use
 * its token on the account routes or on the record stored under the user's id. The last two tests
 * leave the fixture aside and check the database file's permissions and the rule for service
 * addresses.
 */
#include "cloud/service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cloud/database.h"
#include "cloud/json_body.h"
#include "cloud/url.h"
#include "platform/services/session_file.h"
#include "platform/storage/files.h"

namespace hm::cloud {
namespace {

// A status other than 200 is expected to carry a JSON body whose "code" is the number of an Error.
Error ErrorIn(const Response& response) {
    return response.status == 200 ? Error::None : static_cast<Error>(JsonBody(response.body).Count("code"));
}

class ServiceTest : public testing::Test {
protected:
    Response Post(std::string_view route, const std::string& token, const std::string& email = "",
                  const std::string& password = "") {
        const nlohmann::json body = {{"email", email}, {"password", password}};
        return service.Handle({"POST", std::string(route), token, body.dump()});
    }

    UserSession Anonymous() { return UserSession::Parse(Post(kAnonymousRoute, "").body); }
    // Links a fresh anonymous account to the address. The token to use from here on is the one in
    // the link's answer.
    UserSession Registered() {
        return UserSession::Parse(Post(kLinkRoute, Anonymous().token, "ada@example.org", "secret-one").body);
    }
    Error SignIn(const std::string& password) { return ErrorIn(Post(kSignInRoute, "", "ada@example.org", password)); }

    // `node` is a user's id, optionally followed by a slash and one field of the record.
    Response Node(std::string method, const std::string& token, const std::string& node, std::string body = "") {
        return service.Handle({std::move(method), "/v1/database/USERS/" + node, token, std::move(body)});
    }

    std::string MailedResetToken() {
        EXPECT_EQ(ErrorIn(Post(kResetMailRoute, "", "ada@example.org")), Error::None);
        const std::string start = "https://example.org/reset?token=";
        // The token is what stands between the link's fixed beginning and the end of that line in
        // the last mail sent.
        const std::size_t from = mail.text.find(start) + start.size();
        return mail.text.substr(from, mail.text.find('\n', from) - from);
    }

    // Sends the fields as a web form, without session token or JSON body, and returns the plain
    // HTTP status.
    int SubmitReset(const std::string& token, const std::string& password, const std::string& repeat) {
        return service
            .Handle({"POST", "/reset", "", "", {{"token", token}, {"password", password}, {"repeat", repeat}}})
            .status;
    }

    // The order matters: the service's initialiser reads the folder's path, and its callbacks
    // write to mail and read now. Declared last, the service is also destroyed first, while all of
    // these still exist.
    TemporaryFolder folder;
    Mail mail;
    std::int64_t now = 1'000'000;
    Service service{{.databaseFile = folder.path() + "/db",
                     .mailer = [this](const Mail& sent) { mail = sent; },
                     .publicUrl = "https://example.org",
                     .now = [this] { return now; }}};
};

TEST_F(ServiceTest, LinkingKeepsTheIdAndTheRecordAndCanBeRepeated) {
    const UserSession first = Anonymous();
    EXPECT_EQ(Node("GET", first.token, first.user.id + "/saveVersion").body, "null");
    // The key order and the 1.50 would change if the record were parsed and written out again, so
    // the comparison below shows that the text is kept as it was sent.
    const std::string record = R"({"saveVersion":3,"b":1.50,"a":true})";
    Node("PUT", first.token, first.user.id, record);
    // The second attempt repeats a link that has already succeeded, as a client would after losing
    // the answer. The same address with another password is refused below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ErrorIn(Post(kLinkRoute, first.token, "Ada@Example.org", "secret-one")), Error::None);
    }
    EXPECT_EQ(ErrorIn(Post(kLinkRoute, first.token, "ada@example.org", "other-one")), Error::CredentialAlreadyInUse);

    const UserSession second = UserSession::Parse(Post(kSignInRoute, "", "ada@example.ORG", "secret-one").body);
    EXPECT_EQ(second.user.id, first.user.id);
    EXPECT_EQ(Node("GET", second.token, second.user.id).body, record);
    EXPECT_EQ(Node("GET", second.token, second.user.id + "/saveVersion").body, "3");
}

TEST_F(ServiceTest, RefusesWithTheNumberedErrors) {
    // Takes ada's address, so that linking it again gives 8 and a wrong password for it gives 12.
    Registered();
    const std::string token = Anonymous().token;
    // The codes are written as numbers, so renumbering the Error enum fails here. The password of
    // five "ş" takes ten bytes in UTF-8, as many as "secret-two", so its refusal cannot come from
    // counting bytes. The address with quotes is treated as plain data and is simply unknown, like
    // bob's.
    const struct {
        std::string_view route;
        std::string email, password;
        int code;
    } cases[] = {
        {kLinkRoute, "ada@example.org", "secret-two", 8},
        {kLinkRoute, "bob@", "secret-two", 11},
        {kLinkRoute, "bob@example.org\r\nBcc: eve", "secret-two", 11},
        {kLinkRoute, "bob@example.org", "şşşşş", 23},
        {kLinkRoute, "", "secret-two", 37},
        {kLinkRoute, "bob@example.org", "", 38},
        {kSignInRoute, "ada@example.org", "secret-two", 12},
        {kSignInRoute, "'or'1'='1'--@example.org", "secret-one", 14},
        {kResetMailRoute, "bob@example.org", "", 14},
    };
    for (const auto& [route, email, password, code] : cases) {
        EXPECT_EQ(static_cast<int>(ErrorIn(Post(route, token, email, password))), code) << route << ' ' << email;
    }
}

TEST_F(ServiceTest, RepeatedFailuresLockTheAccountForAWhile) {
    Registered();
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(SignIn("guessing"), Error::WrongPassword);
    // Even the right password is refused once five attempts have failed.
    EXPECT_EQ(SignIn("secret-one"), Error::TooManyRequests);
    now += 301;
    EXPECT_EQ(SignIn("secret-one"), Error::None);
}

TEST_F(ServiceTest, AUserReachesOnlyTheirOwnRecord) {
    const UserSession owner = Anonymous();
    const UserSession other = Anonymous();
    const std::string& id = owner.user.id;
    Node("PUT", owner.token, id, "{}");
    EXPECT_EQ(ErrorIn(Node("GET", other.token, id)), Error::PermissionDenied);
    EXPECT_EQ(ErrorIn(Node("GET", other.token, id + "/saveVersion")), Error::PermissionDenied);
    EXPECT_EQ(ErrorIn(Node("PUT", other.token, id, R"({"saveVersion":9})")), Error::PermissionDenied);
    // An empty id addresses the parent of all records, which no user may read.
    EXPECT_EQ(ErrorIn(Node("GET", other.token, "")), Error::PermissionDenied);
    EXPECT_EQ(ErrorIn(Node("GET", "", id)), Error::SessionEnded);
    // The refused write of version 9 has left the owner's record untouched.
    EXPECT_EQ(Node("GET", owner.token, id).body, "{}");
    Post(kSignOutRoute, owner.token);
    EXPECT_EQ(ErrorIn(Node("GET", owner.token, id)), Error::SessionEnded);
}

TEST_F(ServiceTest, OlderAndMalformedRecordsChangeNothing) {
    const UserSession session = Anonymous();
    const std::string record = R"({"saveVersion":5,"level":2})";
    // An equal version is accepted: level 2 replaces level 1 while both records say version 5.
    Node("PUT", session.token, session.user.id, R"({"saveVersion":5,"level":1})");
    Node("PUT", session.token, session.user.id, record);
    // Apart from the first, which is older, these fail on form. Several would count as newer if
    // read carelessly: 4294967302 is 2^32 + 6 and becomes 6 when cut to 32 bits, and the text
    // before the zero byte is a valid record. The last is valid JSON whose trailing spaces push it
    // past the size limit.
    const std::string refused[] = {R"({"saveVersion":4})",
                                   "{}",
                                   "",
                                   "[6]",
                                   R"({"saveVersion":6)",
                                   R"({"saveVersion":"6"})",
                                   R"({"saveVersion":6.5})",
                                   R"({"saveVersion":4294967302})",
                                   std::string(R"({"saveVersion":6})") + '\0' + "tail",
                                   std::string(60'000, '['),
                                   R"({"saveVersion":6})" + std::string(kMaxBodyBytes, ' ')};
    for (const std::string& body : refused) {
        const Response response = Node("PUT", session.token, session.user.id, body);
        EXPECT_EQ(response.status / 100, 4) << body.substr(0, 40);
        EXPECT_NE(JsonBody(response.body).Text("reason"), "");
    }
    EXPECT_EQ(Node("GET", session.token, session.user.id).body, record);
}

TEST_F(ServiceTest, AResetLinkWorksOnceAndExpires) {
    const UserSession session = Registered();
    const std::string expired = MailedResetToken();
    now += 3601;
    EXPECT_EQ(SubmitReset(expired, "secret-two", "secret-two"), 410);

    const std::string token = MailedResetToken();
    // Neither a short password nor a mismatched repeat uses up the link, as the success with the
    // same token shows.
    EXPECT_EQ(SubmitReset(token, "short", "short"), 400);
    EXPECT_EQ(SubmitReset(token, "secret-two", "secret-too"), 400);
    EXPECT_EQ(SubmitReset(token, "secret-two", "secret-two"), 200);
    EXPECT_EQ(SubmitReset(token, "secret-six", "secret-six"), 410);
    EXPECT_EQ(SignIn("secret-one"), Error::WrongPassword);
    EXPECT_EQ(SignIn("secret-two"), Error::None);
    // The reset also ends the sessions that were open before it.
    EXPECT_EQ(ErrorIn(Node("GET", session.token, session.user.id)), Error::SessionEnded);
}

TEST_F(ServiceTest, StoresNoSecretInTheClearAndDeletesEverythingOfAUser) {
    const UserSession session = Registered();
    const std::string resetToken = MailedResetToken();
    Node("PUT", session.token, session.user.id, "{}");
    // In write-ahead mode recent changes can still be in the -wal file, so both files are
    // searched.
    const std::string disk = *ReadWholeFile(folder.path() + "/db") + *ReadWholeFile(folder.path() + "/db-wal");
    // Finding the hash shows that the search covers the stored credentials. Without it, the
    // absences checked next would prove little.
    EXPECT_NE(disk.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {session.token, resetToken, std::string("secret-one")}) {
        EXPECT_EQ(disk.find(secret), std::string::npos);
    }

    EXPECT_EQ(ErrorIn(Post(kDeleteRoute, session.token)), Error::None);
    // The user was the only one in this database, so no row may be left in any of the four tables.
    EXPECT_FALSE(Sql(folder.path() + "/db")
                     .Run("SELECT id FROM users UNION SELECT user FROM sessions UNION SELECT user FROM resets"
                          " UNION SELECT user FROM records"));
}

TEST(Database, IsTheOwnersAloneWhateverTheFileWasBefore) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/db";
    // The first pass lets Database create the file. The second opens the one left behind, after
    // its permissions were opened to everyone.
    for (const bool existed : {false, true}) {
        if (existed) std::filesystem::permissions(file, std::filesystem::perms::all);
        // With no mask, a file created with default permissions would be open to others, so the
        // 0600 below has to come from Database itself. The mask belongs to the whole process and
        // is put back right after.
        const mode_t before = umask(0);
        { const Database database(file); }
        umask(before);
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u) << existed;
    }
}

TEST(ServiceAddress, IsHttpsOrStaysOnThisMachine) {
    for (const char* good : {"https://example.org", "http://127.0.0.1:8470", "http://localhost/", "http://[::1]:80"}) {
        EXPECT_EQ(ServiceAddressProblem(good), "") << good;
    }
    for (const char* bad : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "file:///etc/passwd", "example.org", ""}) {
        EXPECT_NE(ServiceAddressProblem(bad), "") << bad;
    }
}

}  // namespace
}  // namespace hm::cloud
