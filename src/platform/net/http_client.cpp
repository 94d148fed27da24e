/*
 * Runs HTTP requests side by side on libcurl's multi interface, without a thread of its own.
 * `post` adds a transfer to the session's list, and `poll` moves all of them on, marks those that
 * have ended, takes them off the list and runs their handlers. Network failures reach the handler
 * as a response with an error text. Nothing progresses between polls, so `poll` has to be called
 * regularly.
 */
#include "platform/net/http_client.h"

#include <list>

#include <curl/curl.h>

#include "platform/base/fatal_error.h"

namespace orvanta {
namespace {

// 1,048,576 bytes. A body of exactly this size still passes.
constexpr std::size_t largest_response = 1 << 20;

// Taking fewer bytes than were offered makes the request fail.
std::size_t append_to_body(char* bytes, std::size_t, std::size_t count, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  if (body.size() + count > largest_response) return 0;
  body.append(bytes, count);
  return count;
}

// Parsing the system's whole bundle of authorities takes several frames; from its folder only the one needed is read.
void prefer_certificate_folder(CURL* request) {
  char* folder = nullptr;
  curl_easy_getinfo(request, CURLINFO_CAPATH, &folder);
  // Without a folder the bundle stays set, as it is then the remaining source of authorities.
  if (folder) curl_easy_setopt(request, CURLOPT_CAINFO, nullptr);
}

}  // namespace

// One request, from its start until its handler has run.
class http_client::transfer {
 public:
  transfer(CURLM* multi, const std::string& address, const std::vector<std::string>& headers, std::string body,
           std::chrono::milliseconds patience, handler on_response)
      : multi_(multi), body_(std::move(body)), on_response_(std::move(on_response)) {
    for (const std::string& line : headers) headers_ = curl_slist_append(headers_, line.c_str());
    curl_easy_setopt(request_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request_, CURLOPT_HTTPHEADER, headers_);
    // libcurl keeps this pointer and does not copy the bytes, so `body_` must stay unchanged until
    // the request is over. The size is given separately, so a zero byte does not cut the body
    // short.
    curl_easy_setopt(request_, CURLOPT_POSTFIELDS, body_.data());
    curl_easy_setopt(request_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
    curl_easy_setopt(request_, CURLOPT_WRITEFUNCTION, append_to_body);
    curl_easy_setopt(request_, CURLOPT_WRITEDATA, &response_.body);
    curl_easy_setopt(request_, CURLOPT_TIMEOUT_MS, static_cast<long>(patience.count()));
    curl_easy_setopt(request_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name look-up to end.
    curl_easy_setopt(request_, CURLOPT_QUICK_EXIT, 1L);
    prefer_certificate_folder(request_);
    // A request that cannot start is marked as ended at once. Its handler still runs from the next
    // `poll`, not from inside `post`.
    if (curl_multi_add_handle(multi_, request_) != CURLM_OK) end(CURLE_FAILED_INIT);
  }
  // libcurl holds pointers to `body_` and `response_`, so a transfer must stay where it was built.
  // The list constructs it in place and moves it between lists without relocating it.
  transfer(const transfer&) = delete;
  transfer& operator=(const transfer&) = delete;

  ~transfer() {
    // The order matters: the request leaves the multi handle before it is freed, and the header
    // list goes last because the request refers to it.
    curl_multi_remove_handle(multi_, request_);
    curl_easy_cleanup(request_);
    curl_slist_free_all(headers_);
  }

  bool is(const CURL* request) const { return request == request_; }
  bool ended() const { return ended_; }
  void deliver() const { on_response_(response_); }

  void end(CURLcode outcome) {
    long status = 0;
    // The status stays 0 when no response came. A transfer cut off midway can have both a status
    // and an error, so the error is to be checked first.
    curl_easy_getinfo(request_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (outcome != CURLE_OK) response_.error = curl_easy_strerror(outcome);
    ended_ = true;
  }

 private:
  CURLM* multi_;
  CURL* request_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
  handler on_response_;
  http_response response_;
  bool ended_ = false;
};

struct http_client::session {
  session() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi = curl_multi_init())) {
      throw fatal_error("cannot start the network library");
    }
  }

  ~session() {
    // The transfers need the multi handle to detach themselves. Left to the list's own destructor,
    // they would go after the handle was freed.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi = nullptr;
  std::list<transfer> transfers;
};

http_client::http_client(std::chrono::milliseconds patience)
    : session_(std::make_unique<session>()), patience_(patience) {}

// Defined here, where `session` is a complete type, as `unique_ptr` needs it to be.
http_client::~http_client() = default;

void http_client::post(const std::string& address, const std::vector<std::string>& headers, std::string body,
                       handler on_response) {
  session_->transfers.emplace_back(session_->multi, address, headers, std::move(body), patience_,
                                   std::move(on_response));
}

void http_client::poll() {
  std::list<transfer>& transfers = session_->transfers;
  if (transfers.empty()) return;

  int remaining = 0;
  // Does what can be done at once and returns without waiting.
  curl_multi_perform(session_->multi, &remaining);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi, &remaining)) {
    for (transfer& each : transfers) {
      if (message->msg == CURLMSG_DONE && each.is(message->easy_handle)) each.end(message->data.result);
    }
  }

  // The handlers run from a list of their own, since they may post again.
  std::list<transfer> ended;
  for (auto next = transfers.begin(); next != transfers.end();) {
    // `next` moves on before the splice, which carries the node over to the other list.
    const auto each = next++;
    if (each->ended()) ended.splice(ended.end(), transfers, each);
  }
  for (const transfer& each : ended) each.deliver();
}

}  // namespace orvanta
