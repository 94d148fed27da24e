// The real client against the real service, on the loopback address.
#include <gmock/gmock.h>

#include "platform/device/device_clock.h"
#include "platform/store/database.h"
#include "server/harness.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Gives each test a service of its own, with a new database in a temporary folder. Members are
// destroyed in reverse order: the client first, then the service, then the folder that the service
// works in.
class online : public Test {
 protected:
  online() {
    bypass_proxies();
    folder.write("title.json", R"({"version": "1.2.3", "news_data": [{"tx_center": "霧"}]})");
    // Port 0 lets the system choose. The client can only be made afterwards, since the address
    // comes from the first line the service prints.
    start("127.0.0.1:0");
    // The added slash, absent from the clients made in the tests below, shows that both forms of
    // the address work.
    client.emplace(server->address() + "/", "orvanta");
  }

  // Calling this again replaces the old process but keeps the same database path, so accounts
  // outlast a restart.
  void start(const std::string& endpoint) {
    server.emplace(std::vector<std::string>{"--listen", endpoint, "--db", db, "--title-data", folder / "title.json"});
  }

  std::string rows_in(const std::string& table) {
    return database(db).run(("SELECT count(*) FROM " + table).c_str()).value();
  }

  temp_folder folder;
  const std::string db = folder / "accounts.db";
  std::optional<backend_process> server;
  std::optional<http_backend> client;
};

TEST_F(online, a_login_opens_the_time_and_the_title_data) {
  EXPECT_THAT(ask_time(*client).error, HasSubstr("401"));
  ASSERT_TRUE(log_in(*client).value);

  // Both processes share one machine's clock, so the time told must fall between a reading before
  // the request and one after the reply.
  const date_time before = real_clock().now();
  const date_time told = ask_time(*client).value.value();
  EXPECT_TRUE(before <= told && told <= real_clock().now());
  // The array in title.json arrives as a string of compact JSON: the blank after its colon is
  // gone.
  EXPECT_EQ(ask_title_data(*client).value,
            (title_values{{"version", "1.2.3"}, {"news_data", R"([{"tx_center":"霧"}])"}}));
}

TEST_F(online, user_data_is_kept_for_its_own_player_and_within_bounds) {
  // Sends the changes and returns the player's whole stored set, so an empty change simply reads
  // it.
  const auto exchange = [&](const title_values& changes) {
    std::optional<backend_reply<title_values>> reply;
    client->user_data(changes, into(reply));
    return await(*client, reply);
  };
  EXPECT_THAT(exchange({{"a", "1"}}).error, HasSubstr("401"));
  log_in(*client, "first");
  exchange({{"a", "1"}});
  // The reply still holds "a" from the call before, so changes are merged. The quote in the value
  // must come back as plain data.
  EXPECT_EQ(exchange({{"b", "'2"}}).value, (title_values{{"a", "1"}, {"b", "'2"}}));
  log_in(*client, "second");
  EXPECT_EQ(exchange({}).value, title_values{});

  // Five values of 3000 characters, 15,000 in all, fit; a sixth would make 18,000 and is refused.
  // The count of five afterwards shows that the refused change was not stored.
  for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(exchange({{name, std::string(3000, 'x')}}).value);
  EXPECT_THAT(exchange({{"f", std::string(3000, 'x')}}).error, HasSubstr("413"));
  EXPECT_EQ(exchange({}).value.value().size(), 5u);
}

TEST_F(online, each_identifier_has_one_account_and_is_never_stored) {
  const std::string player = log_in(*client, "first-secret").value.value();
  EXPECT_EQ(log_in(*client, "first-secret").value, player);
  EXPECT_NE(log_in(*client, "second-secret").value.value(), player);

  // Recent rows may still sit in the write-ahead log, so it is searched too, if there is one.
  // Finding the player's id proves that the search can see stored rows, which gives the missing
  // "-secret" its meaning.
  const std::string stored = read_file(db).value() + read_file(db + "-wal").value_or("");
  EXPECT_NE(stored.find(player), std::string::npos);
  EXPECT_EQ(stored.find("-secret"), std::string::npos);
}

TEST_F(online, only_a_players_newest_tokens_are_kept) {
  http_backend again(server->address(), "orvanta");
  ASSERT_TRUE(log_in(*client).value);
  ASSERT_TRUE(log_in(again).value);
  EXPECT_TRUE(ask_time(*client).value);
  // Both clients use the default identifier and so share one player. With the login above, these
  // make eight tokens newer than that of `client`, which pushes it out; after just one newer token
  // it still worked.
  for (int i = 0; i < 7; ++i) log_in(again);
  EXPECT_THAT(ask_time(*client).error, HasSubstr("401"));
  EXPECT_TRUE(ask_time(again).value);
}

TEST_F(online, bad_requests_are_refused_and_change_nothing) {
  const std::string title = "X-Title-Id: orvanta";
  const std::string good = R"({"custom_id":"me"})";
  // Each row spoils one thing about a good request. The row with 100,000 blanks is still valid
  // JSON, so it is refused for its size alone.
  const struct {
    const char* path;
    std::vector<std::string> headers;
    std::string body;
    int status;
  } cases[] = {
      {"/v1/login", {}, good, 403},
      {"/v1/login", {"X-Title-Id: other"}, good, 403},
      {"/v1/time", {title, "Authorization: Bearer 0123"}, "{}", 401},
      {"/v1/title-data", {title, "Authorization: B"}, "{}", 401},
      {"/v1/login", {title}, "", 400},
      {"/v1/login", {title}, "{\"custom_id\":", 400},
      {"/v1/login", {title}, std::string(4000, '['), 400},
      {"/v1/login", {title}, R"({"custom_id":7})", 400},
      {"/v1/login", {title}, R"({"custom_id":")" + std::string(129, 'x') + "\"}", 400},
      {"/v1/login", {title}, good + std::string(100'000, ' '), 413},
      {"/v1/login", {title, "Transfer-Encoding: chunked"}, good, 411},
      {"/v1/login", {title, "Content-Encoding: gzip"}, good, 411},
      {"/v1/login", {title, "Range: bytes=0-1"}, good, 400},
      {"/v1/login", {title, "Range: bytes=9000-9001,0-1"}, good, 400},
      {"/v1/other", {title}, good, 404},
  };
  // http_backend builds its own headers, so the spoiled ones have to go through the plain client.
  http_client raw(10s);
  for (const auto& [path, headers, body, status] : cases) {
    std::optional<http_response> response;
    raw.post(server->address() + path, headers, body, into(response));
    EXPECT_EQ(await(raw, response).status, status) << path << PrintToString(headers) << body.substr(0, 30);
  }
  EXPECT_EQ(rows_in("account"), "0");
  EXPECT_EQ(rows_in("login"), "0");
  EXPECT_TRUE(log_in(*client).value);
}

TEST_F(online, a_slow_service_holds_up_no_frame_and_its_late_reply_still_arrives) {
  server->freeze();
  std::optional<backend_reply<std::string>> reply;
  const auto began = std::chrono::steady_clock::now();
  client->login("me", into(reply));
  // There is no sleep between the polls, so a single one that waited for the frozen service would
  // break the one-second limit.
  for (int frame = 0; frame < 600; ++frame) client->poll();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
  EXPECT_FALSE(reply);
  server->thaw();
  EXPECT_TRUE(await(*client, reply).value);
}

TEST_F(online, a_service_that_never_answers_fails_the_request_in_the_end) {
  server->freeze();
  http_backend impatient(server->address(), "orvanta", 100ms);
  EXPECT_THAT(log_in(impatient).error, HasSubstr("Timeout"));

  // The request is still pending when the client is destroyed, and its handler must not run then.
  client->login("me", [](const auto&) { ADD_FAILURE() << "a destroyed client must drop its handlers"; });
  client->poll();
  client.reset();
}

TEST_F(online, a_killed_service_fails_requests_and_knows_the_player_after_a_restart) {
  const std::string player = log_in(*client).value.value();
  const std::string endpoint = server->endpoint();

  // Frozen, the service cannot answer before it is killed, so the request is sure to be cut off.
  // The ten polls let it get under way.
  server->freeze();
  std::optional<backend_reply<date_time>> cut_off;
  client->server_time(into(cut_off));
  for (int frame = 0; frame < 10; ++frame) client->poll();
  server.reset();
  EXPECT_FALSE(await(*client, cut_off).value);
  EXPECT_THAT(ask_time(*client).error, HasSubstr("connect"));

  // The same port is needed because the client keeps its address. Its old token still works, so
  // tokens are kept in the database and not just in the service's memory.
  start(endpoint);
  EXPECT_TRUE(ask_time(*client).value);
  EXPECT_EQ(log_in(*client).value, player);
}

TEST_F(online, a_bad_start_names_its_cause_and_fails) {
  const std::string junk = folder.write("junk", std::string(500, '?'));
  const std::string title = folder / "title.json";
  // Pairs arguments with a piece of the line the service must print before it exits. The last row
  // asks for the port that the fixture's own service already holds.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--listen", "localhost:70000"}, "HOST:PORT"},
      {{"--title-data", junk}, junk},
      {{"--title-data", title, "--db", junk}, junk},
      {{"--title-data", title, "--db", db, "--listen", server->endpoint()}, "cannot listen"},
  };
  for (const auto& [arguments, cause] : cases) {
    backend_process failed(arguments);
    ASSERT_THAT(failed.first_line, HasSubstr(cause));
    EXPECT_EQ(failed.exit_status(), 1);
  }
}

}  // namespace
}  // namespace orvanta
