#pragma once
// JSON for plain records and configuration assets, on nlohmann's ordered_json so fields keep the
// order they are written in.
//
// A record lists its fields once, in declaration order:
//   struct Data { int level = 0; std::string name; };
//   BARBER_JSON_RECORD(Data, level, name)
// ToJson(record) writes one compact object with the fields in that order; FromJson<Data>(text)
// reads one back, failing with a message (not an exception) on text that is not JSON or on a
// field of the wrong type. Fields missing from the text keep their defaults.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/result.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Compact text of any value that has a to_json for Json.
template <class T>
std::string ToJson(const T& value) {
  Json j = value;
  return j.dump();
}

// Parses text; the message says where the text is broken.
Result<Json> ParseJson(const std::string& text);

template <class T>
Result<T> FromJson(const std::string& text) {
  auto parsed = ParseJson(text);
  if (!parsed) return Result<T>::Fail(parsed.error());
  try {
    T value = parsed.value().template get<T>();
    return value;
  } catch (const nlohmann::json::exception& e) {
    return Result<T>::Fail(std::string("JSON does not match the record: ") + e.what());
  }
}

}  // namespace engine

// Writes and reads the listed fields in order, for ordered_json. Missing fields keep defaults.
#define BARBER_JSON_TO_FIELD(field) j[#field] = value.field;
#define BARBER_JSON_FROM_FIELD(field) \
  if (auto it = j.find(#field); it != j.end()) it->get_to(value.field);
#define BARBER_JSON_RECORD(Type, ...)                                                     \
  inline void to_json(::engine::Json& j, const Type& value) {                               \
    j = ::engine::Json::object();                                                           \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(BARBER_JSON_TO_FIELD, __VA_ARGS__))            \
  }                                                                                         \
  inline void from_json(const ::engine::Json& j, Type& value) {                             \
    if (!j.is_object()) throw ::nlohmann::json::type_error::create(302, "expected an object", &j); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(BARBER_JSON_FROM_FIELD, __VA_ARGS__))          \
  }
