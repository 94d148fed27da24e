// orvanta_backend: the service behind the game's login, clock and news. It speaks plain HTTP; to face the internet it
// belongs behind a reverse proxy that ends TLS and limits each client's rate and headers.
#include <charconv>
#include <cstdint>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "accounts.h"
#include "platform/base/fatal_error.h"
#include "platform/base/logger.h"
#include "platform/device/folders.h"
#include "platform/net/title_data.h"
#include "service.h"

namespace orvanta {
namespace {

struct options {
  std::string listen = "127.0.0.1:8470";
  std::string title_id = "orvanta";
  std::string title_data = shipped_title_data_path(executable_folder() + "/assets");
  std::string database = "orvanta_backend.db";
};

struct endpoint {
  std::string host;
  std::uint16_t port = 0;
};

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8470" gives the host
// "::1", without the brackets, and port 8470. An empty host is refused.
endpoint parse_endpoint(const std::string& text) {
  const fatal_error bad(fmt::format("--listen wants HOST:PORT, not \"{}\"", text));
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) throw bad;
  endpoint where{text.substr(0, colon)};
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data() + colon + 1, end, where.port);
  // The port must fill the rest of the text and fit 16 bits: "80x" stops before the end, while
  // "65536" and an empty port set ec.
  if (parsed.ec != std::errc() || parsed.ptr != end) throw bad;
  if (where.host.starts_with('[') && where.host.ends_with(']')) where.host = where.host.substr(1, colon - 2);
  return where;
}

// An accounts object holds a mutex and cannot be moved, so it is built straight in the caller's
// variable. Its constructor creates the tables, so faults from that are caught here too.
accounts open_accounts(const std::string& path) {
  try {
    return accounts(path);
  } catch (const database_error& fault) {
    throw fatal_error(fmt::format("cannot use the database {}: {}", path, fault.what()));
  }
}

// The service keeps references to players and log, so both are declared before it and outlive it.
// The title data is read once, so an edited file shows only after a restart.
void serve(const options& chosen) {
  const endpoint where = parse_endpoint(chosen.listen);
  const title_values values = load_title_data(chosen.title_data);
  logger log(console_sink(log_level::warning));
  accounts players = open_accounts(chosen.database);
  service backend(chosen.title_id, values, players, log);

  const int port = backend.bind(where.host, where.port);
  fmt::print("listening on http://{}:{}\n", chosen.listen.substr(0, chosen.listen.rfind(':')), port);
  std::fflush(stdout);
  backend.run();
}

void run(int argc, char** argv) {
  options chosen;
  CLI::App command("The backend service of Orvanta");
  // Options take over these defaults when they are added, so this comes before the first
  // add_option.
  command.option_defaults()->always_capture_default();
  command.add_option("--listen", chosen.listen, "Where to listen; port 0 takes a free one")->type_name("HOST:PORT");
  command.add_option("--title-id", chosen.title_id, "The title identifier that the game must send");
  command.add_option("--title-data", chosen.title_data, "The published version and the news")->type_name("FILE");
  command.add_option("--db", chosen.database, "The accounts; made when missing")->type_name("FILE");
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports --help by an exception. Uncaught here, it would reach main and end as an error
    // with status 1.
    return fmt::print("{}", command.help());
  }
  serve(chosen);
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
  try {
    orvanta::run(argc, argv);
    return 0;
  } catch (const std::exception& fault) {
    fmt::print(stderr, "orvanta_backend: {}\n", fault.what());
    return 1;
  }
}
