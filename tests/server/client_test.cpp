// The real client against servers that misbehave.
#include <netinet/in.h>
#include <sys/socket.h>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include "server/harness.h"

namespace orvanta {
namespace {

using testing::HasSubstr;

// Takes one connection on the loopback address and hands it to a function on a thread of its own.
class one_shot_server {
 public:
  // The port is left at zero, so bind picks a free one and getsockname writes it back for
  // `endpoint`. The socket listens before the constructor returns, so a client can connect even if
  // the thread has not reached accept yet.
  explicit one_shot_server(std::function<void(int)> talk) {
    bypass_proxies();
    // A client may hang up before it has taken the whole reply; by default the send would then end
    // the test process.
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in where{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof where;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&where), size), 0);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &size);
    endpoint = fmt::format("127.0.0.1:{}", ntohs(where.sin_port));
    thread_ = std::thread([this, talk] {
      const int connection = accept(listener_, nullptr, nullptr);
      talk(connection);
      close(connection);
    });
  }

  ~one_shot_server() {
    // Wakes an accept that no client ever came to, so that join cannot hang. The descriptor is
    // closed after the join, when the thread no longer uses it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string endpoint;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread_;
};

std::string ok_with(const std::string& body) {
  return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

// The reply that `ask` gets from a server that answers with these bytes.
auto answered_with(const std::string& bytes, auto ask) {
  // The lambda holds `bytes` by reference, which is sound because the destructor of `server` joins
  // the thread before this function returns.
  const one_shot_server server([&](int connection) {
    // Reads up to the first closing brace, which ends a flat JSON body, or until the client hangs
    // up. Closing with input unread could reset the connection and lose the reply.
    for (char c = 0; c != '}' && recv(connection, &c, 1, 0) == 1;) continue;
    send(connection, bytes.data(), bytes.size(), 0);
  });
  http_backend client("http://" + server.endpoint, "orvanta");
  return ask(client);
}

TEST(http_backend_client, anything_but_a_whole_sound_reply_is_a_failure) {
  const std::string time = R"({"time":"2026-01-01T00:00:00Z"})";
  // The two blanks let the third case below lose its last byte and still carry complete JSON, so
  // only Content-Length shows the loss.
  const std::string whole = ok_with(time + "  ");
  ASSERT_TRUE(answered_with(whole, ask_time).value);

  const std::string cases[] = {"",
                               "\x01\xFF not HTTP at all",
                               whole.substr(0, whole.size() - 1),
                               "HTTP/1.1 500 Oops\r\n\r\n" + time,
                               "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n",
                               ok_with("<html>Sign in to the hotel's network</html>"),
                               ok_with(R"({"time":"yesterday"})"),
                               ok_with(time + std::string(2'000'000, ' '))};
  for (const std::string& bytes : cases) {
    const backend_reply<date_time> reply = answered_with(bytes, ask_time);
    EXPECT_FALSE(reply.value) << bytes.substr(0, 80);
    EXPECT_NE(reply.error, "");
  }

  const auto login = [](backend& client) { return log_in(client); };
  EXPECT_FALSE(answered_with(ok_with(R"({"player_id":"p"})"), login).value);
  // In a raw string these are JSON escapes: the decoded token holds a line break, which would
  // begin a new line if it were put in a header.
  EXPECT_FALSE(answered_with(ok_with(R"({"player_id":"p","token":"t\r\nX: y"})"), login).value);
  EXPECT_FALSE(answered_with(ok_with(R"({"data":{"version":1}})"), ask_title_data).value);
}

// Offers a certificate that is sound in every way but that no authority has signed it.
void shake_hands_self_signed(int connection) {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* certificate = X509_new();
  X509_NAME* name = X509_get_subject_name(certificate);
  // The name matches the address the client dials and the dates span an hour either side of now,
  // which leaves the missing signature as the reason to refuse.
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  X509_sign(certificate, key, EVP_sha256());

  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(context, certificate);
  SSL_CTX_use_PrivateKey(context, key);
  SSL* session = SSL_new(context);
  SSL_set_fd(session, connection);
  // SSL_accept returns 1 for a finished handshake, so the client must have broken it off.
  EXPECT_LE(SSL_accept(session), 0);

  SSL_free(session);
  SSL_CTX_free(context);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

TEST(http_backend_client, an_untrusted_certificate_is_refused) {
  const one_shot_server server(shake_hands_self_signed);
  http_backend client("https://" + server.endpoint, "orvanta");
  EXPECT_THAT(log_in(client).error, HasSubstr("peer certificate"));
}

}  // namespace
}  // namespace orvanta
