#pragma once
// JSON for plain records and configuration assets, on nlohmann's ordered_json so fields keep the
// order they are written in.
//
// A record lists its fields once, in declaration order, in the record's own namespace (so the
// conversions are found by argument-dependent lookup):
//   struct Data { int level = 0; std::string name; };
//   BARBER_JSON_RECORD(Data, level, name)
// ToJson(record) writes one compact object with the fields in that order; FromJson<Data>(text)
// reads one back, failing with a message (not an exception) on text that is not JSON or on a
// field of the wrong type. Fields missing from the text keep their defaults.
//
// Reading is strict where nlohmann is lenient: an integer field takes only an integer that fits
// (not true, not 1.5, not 1e12), a float field only a finite number that fits, a map of names only
// an object whose members are read as strictly, and an enum is read as its integer value unless
// the enum has its own string mapping (then only its mapping reads it). The message names the
// field path, e.g. "field 'customer.items[2].count': expected an integer, got string".
//
// Text that nests arrays and objects deeper than kMaxJsonDepth is refused before it is parsed:
// copying, writing and converting a tree recurse once per level, and a hostile file must not run
// the stack out.
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/result.h"

namespace engine {

using Json = nlohmann::ordered_json;

// No asset or record of the game nests deeper than about ten levels.
inline constexpr int kMaxJsonDepth = 64;

// ---- Writing --------------------------------------------------------------------------------

// Compact text of any value that has a to_json for Json. Strings that are not valid UTF-8 are
// written with U+FFFD in place of the bad bytes instead of throwing.
template <class T>
std::string ToJson(const T& value) {
  Json j = value;
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// ---- Reading --------------------------------------------------------------------------------

// Parses text; the message says where the text is broken:
// "not valid JSON at line L, column C: <what is wrong>", or where it nests too deep.
Result<Json> ParseJson(const std::string& text);

// The readable part of a nlohmann exception, without its "[json.exception...]" prefix.
std::string JsonErrorDetail(const std::exception& error);

template <class T>
Result<T> FromJson(const std::string& text) {
  auto parsed = ParseJson(text);
  if (!parsed) return Result<T>::Fail(parsed.error());
  try {
    T value = parsed.value().template get<T>();
    return value;
  } catch (const std::exception& e) {
    return Result<T>::Fail("JSON does not match the record: " + JsonErrorDetail(e));
  }
}

// ---- Strict field reading (used by BARBER_JSON_RECORD) --------------------------------------

namespace json_detail {

// A field that does not fit its type. `path` leads from the outermost record to the field.
class FieldError : public nlohmann::json::exception {
 public:
  FieldError(std::string path, std::string problem);
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};

[[noreturn]] void ThrowTypeMismatch(const char* expected, const Json& found);
[[noreturn]] void ThrowOutOfRange(const Json& found);
// Joins an outer field name and an inner path: "items" + "[2].count" or "customer" + "level".
std::string JoinPath(const std::string& outer, const std::string& inner);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsNameMap : std::false_type {};
template <class V, class C, class A>
struct IsNameMap<std::map<std::string, V, C, A>> : std::true_type {};

// An enum with its own from_json (found by argument-dependent lookup) maps names, not numbers.
template <class E>
concept HasOwnJsonMapping = requires(const Json& j, E& value) {
  from_json(j, value);
};

template <class Int>
Int ReadInteger(const Json& j) {
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) ThrowOutOfRange(j);
    return static_cast<Int>(v);
  }
  if (j.is_number_integer()) {
    auto v = j.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<Int>) {
      if (v < 0) ThrowOutOfRange(j);
      if (static_cast<std::uint64_t>(v) > std::numeric_limits<Int>::max()) ThrowOutOfRange(j);
    } else {
      if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) ThrowOutOfRange(j);
    }
    return static_cast<Int>(v);
  }
  ThrowTypeMismatch("an integer", j);
}

template <class Float>
Float ReadFloat(const Json& j) {
  if (!j.is_number()) ThrowTypeMismatch("a number", j);
  auto v = j.get<double>();
  if (!std::isfinite(v) || v > std::numeric_limits<Float>::max() || v < std::numeric_limits<Float>::lowest())
    ThrowOutOfRange(j);
  return static_cast<Float>(v);
}

template <class T>
void ReadValue(const Json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) ThrowTypeMismatch("true or false", j);
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) ThrowTypeMismatch("a string", j);
    out = j.get_ref<const std::string&>();
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadInteger<T>(j);
  } else if constexpr (std::is_floating_point_v<T>) {
    out = ReadFloat<T>(j);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (HasOwnJsonMapping<T>) {
      from_json(j, out);  // a number is not one of its names: the mapping refuses it
    } else {
      out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    }
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) ThrowTypeMismatch("an array", j);
    T items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type item{};
      try {
        ReadValue(j[i], item);
      } catch (const FieldError& e) {
        throw FieldError(JoinPath("[" + std::to_string(i) + "]", e.path()), e.problem());
      } catch (const std::exception& e) {
        throw FieldError("[" + std::to_string(i) + "]", JsonErrorDetail(e));
      }
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (IsNameMap<T>::value) {
    if (!j.is_object()) ThrowTypeMismatch("an object", j);
    T items;
    for (const auto& [name, member] : j.items()) {
      typename T::mapped_type item{};
      try {
        ReadValue(member, item);
      } catch (const FieldError& e) {
        throw FieldError(JoinPath(name, e.path()), e.problem());
      } catch (const std::exception& e) {
        throw FieldError(name, JsonErrorDetail(e));
      }
      items.emplace(name, std::move(item));
    }
    out = std::move(items);
  } else {
    j.get_to(out);  // a nested record or any type with its own from_json
  }
}

// Reads `record[name]` into `out` when present; a fault (whatever the converter throws) names the field.
template <class T>
void ReadField(const Json& record, const char* name, T& out) {
  auto it = record.find(name);
  if (it == record.end()) return;
  try {
    ReadValue(*it, out);
  } catch (const FieldError& e) {
    throw FieldError(JoinPath(name, e.path()), e.problem());
  } catch (const std::exception& e) {
    throw FieldError(name, JsonErrorDetail(e));
  }
}

void RequireObject(const Json& j);

}  // namespace json_detail
}  // namespace engine

// Writes and reads the listed fields in order, for ordered_json. Missing fields keep defaults.
#define BARBER_JSON_TO_FIELD(field) j[#field] = value.field;
#define BARBER_JSON_FROM_FIELD(field) ::engine::json_detail::ReadField(j, #field, value.field);
#define BARBER_JSON_RECORD(Type, ...)                                              \
  inline void to_json(::engine::Json& j, const Type& value) {                      \
    j = ::engine::Json::object();                                                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(BARBER_JSON_TO_FIELD, __VA_ARGS__))   \
  }                                                                                \
  inline void from_json(const ::engine::Json& j, Type& value) {                    \
    ::engine::json_detail::RequireObject(j);                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(BARBER_JSON_FROM_FIELD, __VA_ARGS__)) \
  }
