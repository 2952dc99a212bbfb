// The --state file: one JSON object. Its keys come from state writers registered by the parts of
// the game that have state to show (the run itself writes "ms" and "steps"); each writer adds
// its keys in registration order.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace runner {

// A small JSON writer for one object: keys, integers, texts, nested objects and arrays. The
// state writers write through it; a StateTree (runner/state_tree.h) takes the same calls to
// keep the values instead of the text.
class JsonWriter {
 public:
  JsonWriter();
  virtual ~JsonWriter() = default;
  JsonWriter(JsonWriter&&) = default;
  JsonWriter& operator=(JsonWriter&&) = default;
  virtual void Key(std::string_view key);
  virtual void Int(int64_t value);
  virtual void Bool(bool value);
  virtual void Null();
  virtual void String(std::string_view text);
  virtual void BeginObject();
  virtual void EndObject();
  virtual void BeginArray();
  virtual void EndArray();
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
// Every registered writer's keys written into out (a StateTree reads them without the text).
void WriteStateInto(JsonWriter& out);
// Writes every registered writer's keys as one object, through a temporary file.
bool WriteState(const std::string& path, std::string& error);

}  // namespace runner
