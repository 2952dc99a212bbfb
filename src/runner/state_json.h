// The --state file: one JSON object. Its keys come from state writers registered by the parts of
// the game that have state to show (the run itself writes "ms" and "steps"); each writer adds
// its keys in registration order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace runner {

// A small JSON writer for one object: keys, integers, texts, nested objects and arrays.
class JsonWriter {
 public:
  JsonWriter();
  void Key(std::string_view key);
  void Int(int64_t value);
  void Bool(bool value);
  void Null();
  void String(std::string_view text);
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Shorthands for a key and its value.
  void Int(std::string_view key, int64_t value) { Key(key); Int(value); }
  const std::string& Finish();  // closes the top object

 private:
  void BeforeValue();
  void Quoted(std::string_view text);
  std::string out_;
  bool first_ = true, afterKey_ = false;
};

using StateWriter = std::function<void(JsonWriter&)>;

// Adds a writer to the registry (for the rest of the process).
void RegisterStateWriter(StateWriter writer);
// Every registered writer's keys as one object, as the state file holds them.
std::string StateText();
// Writes every registered writer's keys as one object, through a temporary file.
bool WriteState(const std::string& path, std::string& error);

}  // namespace runner
