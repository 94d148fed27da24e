/*
 * Answers requests from memory, but with the timing of a network: each request becomes a closure
 * in `waiting_`, and `poll` runs them in order.
 */
#include "platform/net/embedded_backend.h"

#include <utility>

#include "platform/device/device_clock.h"

namespace orvanta {

template <class Value>
void embedded_backend::answer_later(backend_handler<Value> on_reply, std::function<Value()> answer) {
  // Reachability and the answer are both worked out at delivery. A request made while reachable
  // still fails if that changes before the poll, and its user data changes are then not stored.
  waiting_.push_back([this, on_reply = std::move(on_reply), answer = std::move(answer)] {
    on_reply(reachable_ ? backend_reply<Value>{answer()} : backend_reply<Value>{.error = "the backend is unreachable"});
  });
}

void embedded_backend::login(const std::string&, backend_handler<std::string> on_reply) {
  answer_later<std::string>(std::move(on_reply), [] { return "offline"; });
}

void embedded_backend::server_time(backend_handler<date_time> on_reply) {
  answer_later<date_time>(std::move(on_reply), [this] { return clock_.now(); });
}

void embedded_backend::title_data(backend_handler<title_values> on_reply) {
  answer_later<title_values>(std::move(on_reply), [this] { return values_; });
}

void embedded_backend::user_data(const title_values& changes, backend_handler<title_values> on_reply) {
  answer_later<title_values>(std::move(on_reply), [this, changes] {
    for (const auto& [name, text] : changes) user_values_[name] = text;
    return user_values_;
  });
}

void embedded_backend::poll() {
  // The queue is emptied before the handlers run, so a request made by a handler waits for the
  // next poll.
  for (const auto& deliver : std::exchange(waiting_, {})) deliver();
}

}  // namespace orvanta
