/*
 * Parses JSON in place in a private copy of the text, either into one tree or entry by entry, and
 * reads values through pointers into the result. parse_in drives a handler: tree_builder fills a
 * whole document, while entry_builder tracks the depth and feeds the wanted array's entries to a
 * tree_builder of its own. A handler that returns false stops the parse, which is how nesting,
 * number range and shape are enforced. Strings point into the copied text, so the copy must stay
 * put while values are read.
 */
#include "platform/store/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace orvanta {
namespace {

using rapidjson::SizeType;

constexpr int deepest_nesting = 64;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Builds the tree, refusing nesting that would exhaust the stack. It converts numbers itself, because the library's
// own conversion overflows on extreme exponents.
class tree_builder : public rapidjson::BaseReaderHandler<> {
 public:
  explicit tree_builder(rapidjson::Document& tree) : tree_(tree) {}

  bool Null() { return tree_.Null(); }
  bool Bool(bool value) { return tree_.Bool(value); }
  bool String(const char* text, SizeType length, bool copy) { return tree_.String(text, length, copy); }
  bool Key(const char* text, SizeType length, bool copy) { return tree_.Key(text, length, copy); }
  bool StartObject() { return descend() && tree_.StartObject(); }
  bool EndObject(SizeType count) { return ascend() && tree_.EndObject(count); }
  bool StartArray() { return descend() && tree_.StartArray(); }
  bool EndArray(SizeType count) { return ascend() && tree_.EndArray(count); }

  // Parsing with numbers as strings sends each number here. 12 stays whole; 1.0 leaves ".0" unread
  // as a whole number and becomes a double, as does a whole number beyond 64 bits; 1e400 fits
  // neither, and the false ends the parse.
  bool RawNumber(const char* text, SizeType length, bool) {
    if (std::int64_t whole = 0; converts(text, length, whole)) return tree_.Int64(whole);
    double real = 0;
    return converts(text, length, real) && tree_.Double(real);
  }

 private:
  template <class Number>
  static bool converts(const char* text, SizeType length, Number& number) {
    const auto result = std::from_chars(text, text + length, number);
    return result.ec == std::errc() && result.ptr == text + length;
  }

  // The 64th level is accepted and the 65th refused, before the tree is told of it.
  bool descend() { return ++depth_ <= deepest_nesting; }
  bool ascend() { return depth_-- > 0; }

  rapidjson::Document& tree_;
  int depth_ = 0;
};

// Builds a tree for each entry of one array of the root object, and passes over everything else.
class entry_builder : public rapidjson::BaseReaderHandler<> {
 public:
  entry_builder(std::string_view key, std::function<bool(const rapidjson::Value&)> take)
      : key_(key), take_(std::move(take)) {}

  // Outside the array a null passes as a member's value, even that of the wanted key, which then
  // has no entries; at the root, depth 0, it is refused. The other plain values are refused under
  // the wanted key.
  bool Null() { return in_array() ? builder_.Null() && deliver() : depth_ > 0; }
  bool Bool(bool value) { return in_array() ? builder_.Bool(value) && deliver() : is_other_member(); }
  bool String(const char* text, SizeType length, bool copy) {
    return in_array() ? builder_.String(text, length, copy) && deliver() : is_other_member();
  }
  bool RawNumber(const char* text, SizeType length, bool copy) {
    return in_array() ? builder_.RawNumber(text, length, copy) && deliver() : is_other_member();
  }
  bool Key(const char* text, SizeType length, bool copy) {
    // Only the root's own members choose; the same name deeper down leaves at_key_ as it is.
    if (depth_ == 1) at_key_ = key_ == std::string_view(text, length);
    return !in_array() || builder_.Key(text, length, copy);
  }
  bool StartObject() { return (in_array() ? builder_.StartObject() : !at_key_) && ++depth_ <= deepest_nesting; }
  bool StartArray() { return (in_array() ? builder_.StartArray() : depth_ > 0) && ++depth_ <= deepest_nesting; }
  bool EndObject(SizeType count) {
    // Lowered first, so that depth_ is that of the surrounding value. In {"a":[{"x":1}]} with key
    // "a", the entry's object closes from 3 to 2, still in the array, and is delivered.
    --depth_;
    return !in_array() || (builder_.EndObject(count) && deliver());
  }
  bool EndArray(SizeType count) {
    // The wanted array's own end lowers depth_ to 1, so it is kept from builder_, which was not
    // told of its start.
    --depth_;
    return !in_array() || (builder_.EndArray(count) && deliver());
  }

 private:
  static constexpr int entry_depth = 2;

  bool in_array() const { return at_key_ && depth_ >= entry_depth; }
  bool is_other_member() const { return depth_ > 0 && !at_key_; }

  // Hands the entry over once it is complete, and frees its memory for the next.
  bool deliver() {
    if (depth_ > entry_depth) return true;
    auto already_built = [](rapidjson::Document&) { return true; };
    // Populate moves the finished value off the document's stack. The parse has already put it
    // there, so the callback has nothing to build.
    const bool taken = take_(entry_.Populate(already_built));
    // The value is dropped before the memory under it is released, so take_ must not keep a view
    // of the entry.
    entry_.SetNull();
    entry_.GetAllocator().Clear();
    return taken;
  }

  std::string_view key_;
  std::function<bool(const rapidjson::Value&)> take_;
  rapidjson::Document entry_;
  tree_builder builder_{entry_};
  int depth_ = 0;
  bool at_key_ = false;
};

// Parses a copy of the text, made in `room`, in place: the strings that the handler gets point into it.
rapidjson::ParseResult parse_in(std::string& room, std::string_view text, auto& handler) {
  using namespace rapidjson;
  // The library reads a whole UTF-8 sequence before it checks it, so a cut one needs room behind it.
  constexpr std::size_t padding = 4;
  // `room` must be empty on entry, since parsing starts at its first byte.
  room.reserve(text.size() + padding);
  room.append(text).append(padding, '\0');

  InsituStringStream input(room.data());
  ParseResult result =
      Reader().Parse<kParseInsituFlag | kParseValidateEncodingFlag | kParseNumbersAsStringsFlag>(input, handler);
  // A zero byte looks like the end of the text to the library.
  if (!result.IsError() && input.Tell() != text.size()) result.Set(kParseErrorDocumentRootNotSingular, input.Tell());
  return result;
}

// Absent values answer as null does.
const rapidjson::Value& value_at(const void* node) {
  static const rapidjson::Value nothing;
  return node ? *static_cast<const rapidjson::Value*>(node) : nothing;
}

std::string_view text_of(const rapidjson::Value& value) {
  return {value.GetString(), value.GetStringLength()};
}

std::string describe(const rapidjson::ParseResult& result, std::string_view text) {
  const auto line = std::ranges::count(text.substr(0, result.Offset()), '\n') + 1;
  const bool refused = result.Code() == rapidjson::kParseErrorTermination;
  return fmt::format("line {}: {}", line,
                     refused ? "Nesting too deep or number out of range." : GetParseError_En(result.Code()));
}

}  // namespace

bool json_value::is_null() const {
  // An absent value looks null through value_at, so existence is asked first.
  return exists() && value_at(node_).IsNull();
}

bool json_value::is_object() const {
  return value_at(node_).IsObject();
}

bool json_value::is_array() const {
  return value_at(node_).IsArray();
}

std::optional<bool> json_value::as_bool() const {
  const auto& value = value_at(node_);
  return value.IsBool() ? std::optional(value.GetBool()) : std::nullopt;
}

std::optional<int> json_value::as_int() const {
  const auto& value = value_at(node_);
  // 3000000000 is beyond 32 bits and 1.0 is stored as a double, so both answer nothing.
  return value.IsInt() ? std::optional(value.GetInt()) : std::nullopt;
}

std::optional<float> json_value::as_float() const {
  const auto& value = value_at(node_);
  // A double beyond the floats has no float to become.
  if (!value.IsNumber() || !(std::abs(value.GetDouble()) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value.GetDouble());
}

std::optional<std::string_view> json_value::as_string() const {
  const auto& value = value_at(node_);
  return value.IsString() ? std::optional(text_of(value)) : std::nullopt;
}

json_value json_value::operator[](std::string_view key) const {
  if (!is_object()) return {};
  // Searched in order, so the first of two members with the same name answers; members() lists
  // both.
  for (const auto& member : value_at(node_).GetObject()) {
    if (text_of(member.name) == key) return json_value(&member.value);
  }
  return {};
}

json_value json_value::operator[](std::size_t index) const {
  // size() is 0 for anything but an array, so Begin() is reached on arrays alone.
  return index < size() ? json_value(value_at(node_).Begin() + index) : json_value();
}

std::size_t json_value::size() const {
  return is_array() ? value_at(node_).Size() : 0;
}

std::vector<json_value> json_value::elements() const {
  std::vector<json_value> found(size());
  for (std::size_t i = 0; i < found.size(); ++i) found[i] = (*this)[i];
  return found;
}

std::vector<std::pair<std::string_view, json_value>> json_value::members() const {
  std::vector<std::pair<std::string_view, json_value>> found;
  if (!is_object()) return found;
  for (const auto& member : value_at(node_).GetObject()) {
    found.emplace_back(text_of(member.name), json_value(&member.value));
  }
  return found;
}

// Held by pointer, so that moving the json_document leaves the text and the values where each
// json_value points.
struct json_document::tree {
  std::string text;  // Parsed in place: the document's strings point into it.
  rapidjson::Document document;
};

json_document::json_document(std::string_view text) : tree_(std::make_unique<tree>()) {
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  auto build = [&](rapidjson::Document& document) {
    tree_builder builder(document);
    const rapidjson::ParseResult result = parse_in(tree_->text, text, builder);
    if (result.IsError()) error_ = describe(result, text);
    // A false here makes Populate leave the document null.
    return ok();
  };
  tree_->document.Populate(build);
}

bool json_document::for_each_entry(std::string_view text, std::string_view key,
                                   const std::function<bool(json_value)>& take) {
  // Entries taken before a fault stay taken; a false answer does not undo them.
  entry_builder builder(key, [&](const rapidjson::Value& entry) { return take(json_value(&entry)); });
  std::string room;
  return !parse_in(room, text, builder).IsError();
}

json_document::json_document(json_document&&) noexcept = default;
json_document& json_document::operator=(json_document&&) noexcept = default;
json_document::~json_document() = default;

json_value json_document::root() const& {
  // Cast to the base first, because value_at turns the void pointer back into a Value, not a
  // Document.
  return ok() ? json_value(static_cast<const rapidjson::Value*>(&tree_->document)) : json_value();
}

}  // namespace orvanta
