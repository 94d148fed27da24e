// Streams compact JSON text, without building a tree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvanta {

class json_value;

class json_writer {
 public:
  json_writer();
  ~json_writer();

  json_writer& begin_object();
  json_writer& end_object();
  json_writer& begin_array();
  json_writer& end_array();
  json_writer& key(std::string_view name);

  json_writer& null();
  json_writer& boolean(bool value);
  json_writer& integer(std::int64_t value);
  // The shortest text that reads back as the same number. JSON has no infinity or NaN: they are written as 0.
  json_writer& number(float value);
  // Bytes that are not UTF-8 are replaced, so that the result can always be read back.
  json_writer& string(std::string_view value);
  // A value that is JSON text already.
  json_writer& raw(std::string_view json);
  // A copy of a value that was read; null for an absent one.
  json_writer& copy(const json_value& value);

  // Hands over what was written, and starts afresh.
  std::string take();

 private:
  struct stream;
  std::unique_ptr<stream> stream_;
};

}  // namespace orvanta
