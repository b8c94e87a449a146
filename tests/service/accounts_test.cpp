// Accounts, tokens and link codes on the embedded database, with the clock
// in the test's hands: a code lives ten minutes and is stored only hashed,
// as tokens are.

#include "service/accounts.hpp"

#include <gtest/gtest.h>

#include "service/crypto.hpp"
#include "service/sqlite_database.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace nevoria::service {
namespace {

// The members depend on their order: the database needs the folder and the accounts need the
// database, and destruction runs the other way. Accounts is constructed before SetUp() creates the
// tables, so its constructor has to manage without them.
class AccountsTest : public ::testing::Test {
 protected:
  void SetUp() override { db.migrate(builtInMigrations()); }
  rt::test_util::TempDir folder;
  SqliteDatabase db{folder.path().string()};
  Accounts accounts{db};
};

// In milliseconds, like the other times here. The calls take the time as an argument, so no test
// has to wait for a code to expire.
constexpr std::int64_t kNow = 1'800'000'000'000;

TEST_F(AccountsTest, ACodeLivesTenMinutes) {
  const Accounts::Device first = accounts.createPlayer(kNow);
  struct Case {
    std::int64_t claimedAfterMs;
    bool taken;
  };
  // The end is exclusive. With a life of 600000 ms, a claim after 599999 ms is taken and one after
  // exactly 600000 ms is refused.
  for (const Case& c : {Case{0, true}, Case{Accounts::kLinkLifeMs - 1, true},
                        Case{Accounts::kLinkLifeMs, false}, Case{Accounts::kLinkLifeMs + 60'000, false}}) {
    // Each case needs a fresh code, because a successful claim uses one up.
    const Accounts::LinkCode code = accounts.makeLinkCode(first.player, kNow);
    EXPECT_EQ(code.expiresMs, kNow + Accounts::kLinkLifeMs);
    const auto device = accounts.claim(code.code, kNow + c.claimedAfterMs);
    ASSERT_EQ(device.has_value(), c.taken) << c.claimedAfterMs;
    if (device) {
      // A claim adds a device to the existing player: the new token must lead back to the first
      // player.
      EXPECT_EQ(device->player, first.player);
      EXPECT_EQ(accounts.playerForToken(device->token), first.player);
    }
  }
}

TEST_F(AccountsTest, SecretsAreStoredOnlyAsHashes) {
  const Accounts::Device made = accounts.createPlayer(kNow);
  const Accounts::LinkCode code = accounts.makeLinkCode(made.player, kNow);
  // Reads the tables directly, past Accounts, to see what is really stored. One player and one
  // code should have left one row in each table.
  const Rows tokens = db.read("SELECT hash FROM tokens", {});
  ASSERT_EQ(tokens.rows.size(), 1U);
  EXPECT_EQ(tokens.text(0, 0), sha256Hex(made.token));
  const Rows codes = db.read("SELECT hash FROM link_codes", {});
  ASSERT_EQ(codes.rows.size(), 1U);
  EXPECT_EQ(codes.text(0, 0), sha256Hex(code.code));
  // Nothing anywhere holds the secrets themselves.
  for (const char* table : {"players", "tokens", "link_codes"}) {
    // Selecting every column means a column added later is checked as well, but a new table has to
    // be added to the list by hand. NULL is read as empty text, which equals neither secret.
    for (const auto& row : db.read(std::string("SELECT * FROM ") + table, {}).rows) {
      for (const auto& value : row) {
        EXPECT_NE(value.value_or(""), made.token) << table;
        EXPECT_NE(value.value_or(""), code.code) << table;
      }
    }
  }
  EXPECT_EQ(accounts.playerForToken(made.token), made.player);
  // A token is stored as its hash, so a hash handed in as a token must not match its own row.
  EXPECT_EQ(accounts.playerForToken(sha256Hex(made.token)), std::nullopt) << "the hash is not a token";
  EXPECT_EQ(accounts.playerForToken(""), std::nullopt);
}

TEST(Crypto, RandomDigitsAndHashes) {
  // SHA-256 of "abc", the standard's own example.
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  std::array<int, 10> seen{};
  for (int i = 0; i < 200; ++i) {
    const std::string code = randomDigits(8);
    ASSERT_EQ(code.size(), 8U);
    // at() throws for an index above 9, so a character that is not a digit fails the test instead
    // of being counted. On average a digit comes 160 times in 1600, and the limit of 80 leaves
    // wide room for chance.
    for (char c : code) ++seen.at(static_cast<std::size_t>(c - '0'));
  }
  for (int n : seen) EXPECT_GT(n, 80) << "every digit comes (1600 digits drawn)";
  EXPECT_NE(randomHex(32), randomHex(32));
  EXPECT_TRUE(sameSecret("abc", "abc"));
  EXPECT_FALSE(sameSecret("abc", "abd"));
  EXPECT_FALSE(sameSecret("abc", "abcd"));
}

TEST(Migrations, RunOnceAndInOrder) {
  rt::test_util::TempDir folder;
  SqliteDatabase db(folder.path().string());
  const int applied = db.migrate(builtInMigrations());
  EXPECT_EQ(applied, static_cast<int>(builtInMigrations().size()));
  EXPECT_EQ(db.migrate(builtInMigrations()), 0) << "a second start applies nothing";
  int last = 0;
  for (const Migration& m : builtInMigrations()) {
    // Starting from 0, this requires the versions to be positive and strictly rising, so a
    // repeated number fails too.
    EXPECT_GT(m.version, last);
    last = m.version;
  }
  // Each applied migration leaves one row, which is how a second start can know there is nothing
  // to do.
  EXPECT_EQ(db.read("SELECT COUNT(*) FROM schema_migrations", {}).number(0, 0), applied);
}

}  // namespace
}  // namespace nevoria::service
