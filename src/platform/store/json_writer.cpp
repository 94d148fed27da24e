/*
 * Builds JSON text by passing each call on as an event to a rapidjson writer that appends to a
 * string buffer. The library puts in commas and colons from the nesting it tracks, so calls must
 * come in JSON order: a key before each member's value, and an end for every begin. The nesting
 * state and the text live together in the stream until `take` hands over the text and resets both.
 */
#include "platform/store/json_writer.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <utf8cpp/utf8.h>

#include "platform/store/json_reader.h"

namespace orvanta {
namespace {

rapidjson::SizeType length_of(std::string_view text) {
  return static_cast<rapidjson::SizeType>(text.size());
}

// An empty view may have no address, which the library refuses.
const char* start_of(std::string_view text) {
  return text.empty() ? "" : text.data();
}

}  // namespace

// `out` holds a reference to `buffer`, so `buffer` is declared first: it is built before the
// writer and destroyed after it.
struct json_writer::stream {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> out{buffer};
};

json_writer::json_writer() : stream_(std::make_unique<stream>()) {}
// Defined here because `stream` is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
json_writer::~json_writer() = default;

json_writer& json_writer::begin_object() {
  stream_->out.StartObject();
  return *this;
}

json_writer& json_writer::end_object() {
  stream_->out.EndObject();
  return *this;
}

json_writer& json_writer::begin_array() {
  stream_->out.StartArray();
  return *this;
}

json_writer& json_writer::end_array() {
  stream_->out.EndArray();
  return *this;
}

json_writer& json_writer::key(std::string_view name) {
  stream_->out.Key(start_of(name), length_of(name));
  return *this;
}

json_writer& json_writer::null() {
  stream_->out.Null();
  return *this;
}

json_writer& json_writer::boolean(bool value) {
  stream_->out.Bool(value);
  return *this;
}

json_writer& json_writer::integer(std::int64_t value) {
  stream_->out.Int64(value);
  return *this;
}

json_writer& json_writer::number(float value) {
  char digits[32];
  // Formatted as a float: widened to double, 0.1f would come out as 0.10000000149011612 instead of
  // 0.1.
  const auto written = std::to_chars(std::begin(digits), std::end(digits), std::isfinite(value) ? value : 0.0f);
  return raw({digits, written.ptr});
}

json_writer& json_writer::string(std::string_view value) {
  // Recurses once at most, since the replaced text is valid.
  if (!utf8::is_valid(value)) return string(utf8::replace_invalid(value));
  stream_->out.String(start_of(value), length_of(value));
  return *this;
}

json_writer& json_writer::raw(std::string_view json) {
  // The text goes in unchecked; the type merely tells the library that this is not a string, which
  // it would demand in a key's place.
  stream_->out.RawValue(start_of(json), json.size(), rapidjson::kObjectType);
  return *this;
}

json_writer& json_writer::copy(const json_value& value) {
  if (!value.exists()) return null();
  // Replays the value and all that is nested in it as events on this writer, so it fits in at any
  // depth.
  static_cast<const rapidjson::Value*>(value.node_)->Accept(stream_->out);
  return *this;
}

std::string json_writer::take() {
  std::string text(stream_->buffer.GetString(), stream_->buffer.GetSize());
  stream_->buffer.Clear();
  // Forgets the nesting and the finished root; otherwise the next document would count as a second
  // root.
  stream_->out.Reset(stream_->buffer);
  return text;
}

}  // namespace orvanta
