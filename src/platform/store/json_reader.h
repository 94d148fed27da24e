// Reads JSON text. Nothing here throws or crashes on bad input: what is missing or of the wrong type reads as nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

// A view of one value of a document, which must outlive it. A value that is not there is "absent", and so is
// everything below it: `root["a"][3]["b"].as_int().value_or(0)` is always safe.
class json_value {
 public:
  json_value() = default;

  bool exists() const { return node_ != nullptr; }
  bool is_null() const;
  bool is_object() const;
  bool is_array() const;

  std::optional<bool> as_bool() const;
  // Whole numbers that fit 32 bits only.
  std::optional<int> as_int() const;
  // Any number that a float can hold.
  std::optional<float> as_float() const;
  std::optional<std::string_view> as_string() const;

  json_value operator[](std::string_view key) const;
  json_value operator[](std::size_t index) const;

  // The length of an array; 0 for anything else.
  std::size_t size() const;
  // The entries of an array and the members of an object, in order; empty for anything else.
  std::vector<json_value> elements() const;
  std::vector<std::pair<std::string_view, json_value>> members() const;

 private:
  friend class json_document;
  friend class json_writer;
  explicit json_value(const void* node) : node_(node) {}

  const void* node_ = nullptr;
};

class json_document {
 public:
  // The text is not needed afterwards.
  explicit json_document(std::string_view text);
  json_document(json_document&&) noexcept;
  json_document& operator=(json_document&&) noexcept;
  ~json_document();

  bool ok() const { return error_.empty(); }
  // What is wrong with the text, and on which line.
  const std::string& error() const { return error_; }

  // Absent when the text could not be read.
  json_value root() const&;
  json_value root() const&& = delete;

  // For a text too large to hold as one tree: hands the entries of the root object's array `key` to `take`, one at a
  // time. False when the text is not JSON of that shape or `take` refuses one. A missing or null member has no entries.
  static bool for_each_entry(std::string_view text, std::string_view key, const std::function<bool(json_value)>& take);

 private:
  struct tree;
  std::unique_ptr<tree> tree_;
  std::string error_;
};

}  // namespace orvanta
