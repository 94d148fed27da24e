/*
 * Answers four POST paths over HTTP. A request first meets screen, which looks only at its
 * headers; then the handler made by route checks the caller, parses the body and calls the path's
 * operation, whose text becomes the reply. A step that turns the request down throws a refusal,
 * which route makes into a status and a JSON reason. Handlers run on several threads and share
 * players_, which locks for itself, and log_, which log_mutex_ guards. The constructor sets
 * everything up, then bind must come before run.
 */
#include "service.h"

#include "accounts.h"
#include "platform/base/fatal_error.h"
#include "platform/base/logger.h"
#include "platform/device/device_clock.h"
#include "platform/net/protocol.h"
#include "platform/store/json_reader.h"
#include "platform/store/json_writer.h"

namespace orvanta {
namespace {

constexpr std::size_t largest_request = 4096;
constexpr std::size_t longest_custom_id = 128;
constexpr int length_required = 411;
constexpr const char* json_type = "application/json";

// Thrown by value to leave a handler early. It does not derive from std::exception, so route can
// tell a refused request from a failure of the service.
struct refusal {
  int status;
  const char* reason;
};

constexpr refusal malformed{400, "the request is malformed"};
constexpr refusal wrong_token{401, "the token is missing or wrong"};
constexpr refusal wrong_title{403, "the title identifier is wrong"};
constexpr refusal too_much_data{413, "the account cannot keep that much"};
constexpr refusal broken{500, "the service failed"};

void refuse(httplib::Response& response, const refusal& why) {
  response.status = why.status;
  response.set_content(json_writer().begin_object().key("error").string(why.reason).end_object().take(), json_type);
}

// Turns away, before the body is read, what the library would otherwise act on by itself.
httplib::Server::HandlerResponse screen(const httplib::Request& request, httplib::Response& response) {
  // Only a stated length is limited, so a chunked or compressed body could be of any size.
  const bool measured = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                        !request.has_header("Content-Encoding");
  // Unhandled passes the request on to its route; Handled sends the response as it stands. A
  // stated length without ranges goes on, a chunked body ends with 411, and a stated length with a
  // Range header ends with 400.
  if (measured && request.ranges.empty()) return httplib::Server::HandlerResponse::Unhandled;
  // Without a body, since ranges would be cut from it unchecked.
  response.status = measured ? malformed.status : length_required;
  return httplib::Server::HandlerResponse::Handled;
}

// The library's default would let a second service share the port without a word.
void reuse_address_only(socket_t socket) {
  // SO_REUSEADDR lets a restarted service take its port again while old connections still linger.
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string time_reply(const std::string&, json_value) {
  return json_writer().begin_object().key("time").string(to_iso_text(real_clock().now())).end_object().take();
}

}  // namespace

service::service(std::string title_id, const title_values& values, accounts& players, logger& log)
    : title_id_(std::move(title_id)), players_(players), log_(log) {
  http_.set_socket_options(reuse_address_only);
  http_.set_payload_max_length(largest_request);
  http_.set_pre_routing_handler(screen);
  // An idle connection would hold one of the few worker threads.
  http_.set_keep_alive_max_count(1);

  route(protocol::login_path, access::open, [this](const std::string&, json_value request) { return login(request); });
  route(protocol::time_path, access::logged_in, time_reply);
  // The reply is written once, here, and the handler keeps that text, so values need not outlive
  // the constructor.
  route(protocol::title_data_path, access::logged_in,
        [reply = protocol::write_named_texts(values)](const std::string&, json_value) { return reply; });
  route(protocol::user_data_path, access::logged_in, std::bind_front(&service::user_data, this));
}

int service::bind(const std::string& host, int port) {
  // Both ways of binding end in one number: bind_to_any_port gives the port found or a negative
  // value, while bind_to_port gives only a bool, which becomes the port asked for or -1.
  const int taken = port == 0 ? http_.bind_to_any_port(host) : http_.bind_to_port(host, port) ? port : -1;
  if (taken < 0) throw fatal_error(fmt::format("cannot listen on {}:{}", host, port));
  return taken;
}

void service::run() {
  // Blocks while connections are accepted and returns false on failure, so a normal return means
  // that the server was stopped.
  if (!http_.listen_after_bind()) throw fatal_error("cannot accept connections any more");
}

// The caller is checked before the body is parsed, so a wrong title or token is reported even when
// the body is malformed too. Refusals go to the client and are not logged. Other exceptions are
// logged with their path and text, while the client learns only the general reason in broken. The
// handler captures this, so the service must outlive its server's work.
void service::route(const char* path, access needed, operation answer) {
  http_.Post(path, [this, path, needed, answer](const httplib::Request& request, httplib::Response& response) {
    try {
      const std::string player_id = check_caller(request, needed);
      const json_document body(request.body);
      if (!body.root().is_object()) throw malformed;
      response.set_content(answer(player_id, body.root()), json_type);
    } catch (const refusal& why) {
      refuse(response, why);
    } catch (const std::exception& fault) {
      const std::lock_guard lock(log_mutex_);
      log_.error("{} failed: {}", path, fault.what());
      refuse(response, broken);
    }
  });
}

std::string service::check_caller(const httplib::Request& request, access needed) {
  // Checked for open paths as well, and first: a wrong title gives 403 whatever the token is.
  if (request.get_header_value(protocol::title_header) != title_id_) throw wrong_title;
  if (needed == access::open) return {};
  const std::string credentials = request.get_header_value(protocol::token_header);
  const std::string_view prefix = protocol::token_prefix;
  // Credentials without the prefix count as no player and cost no database query. The prefix is
  // cut off because accounts knows the hash of the bare token only.
  const auto player_id =
      credentials.starts_with(prefix) ? players_.holder_of(credentials.substr(prefix.size())) : std::nullopt;
  if (!player_id) throw wrong_token;
  return *player_id;
}

// Serves reading and writing alike: an empty set of changes returns what is kept. Unreadable texts
// give 400, a merged result over the limit gives 413, and otherwise the reply holds the whole set,
// not only the changes.
std::string service::user_data(const std::string& player_id, json_value request) {
  const std::optional<title_values> changes = protocol::read_named_texts(request);
  if (!changes) throw malformed;
  const std::optional<title_values> kept = players_.update_user_data(player_id, *changes);
  if (!kept) throw too_much_data;
  return protocol::write_named_texts(*kept);
}

std::string service::login(json_value request) {
  // A missing custom_id, or one that is no string, becomes empty and is refused like an empty one.
  // The length counts bytes, not characters: 128 pass, 129 do not.
  const std::string_view custom_id = request["custom_id"].as_string().value_or("");
  if (custom_id.empty() || custom_id.size() > longest_custom_id) throw malformed;
  const login_grant grant = players_.login(custom_id);
  json_writer out;
  out.begin_object().key("player_id").string(grant.player_id).key("token").string(grant.token);
  return out.end_object().take();
}

}  // namespace orvanta
