// The --state object's values as the route's conditions read them: the state writers write into
// it as into the state file's text, and it keeps each value under its dotted path instead, so
// that a condition reads the live state without text written and parsed again. The state file
// stays the one description of the paths: a path is known when the state writes it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runner/route_script.h"
#include "runner/state_json.h"

namespace runner {

// What a value of the state is.
enum class StateNodeKind : uint8_t {
  kNumber,  // an integer, true (1) or false (0)
  kText,    // a text: no condition compares it
  kNull,    // nothing there just now ("boss": null)
  kObject,  // keys and their values
  kArray,   // values by index from 0
};

class StateTree final : public JsonWriter {
 public:
  StateTree() { Clear(); }
  // Every registered writer's keys, read afresh.
  void ReadLive();
  // What was written since the last read, as the top object's keys.
  void Clear();

  // A path's value; Absent when its object is absent just now (null, an empty object, an index
  // past an array's end), Unknown when the state holds no such path.
  PathRead Read(std::string_view path, int64_t& value) const;
  // Why a path is unknown: the keys its nearest object does hold ("heroine holds x, y, ...").
  std::string WhyUnknown(std::string_view path) const;

  void Key(std::string_view key) override { key_.assign(key); }
  void Int(int64_t value) override { Add(StateNodeKind::kNumber, value); }
  void Bool(bool value) override { Add(StateNodeKind::kNumber, value ? 1 : 0); }
  void Null() override { Add(StateNodeKind::kNull, 0); }
  void String(std::string_view) override { Add(StateNodeKind::kText, 0); }
  void BeginObject() override { open_.push_back(Add(StateNodeKind::kObject, 0)); }
  void EndObject() override { Close(); }
  void BeginArray() override { open_.push_back(Add(StateNodeKind::kArray, 0)); }
  void EndArray() override { Close(); }

 private:
  struct Node {
    std::string path;
    StateNodeKind kind = StateNodeKind::kNumber;
    int64_t value = 0;
    int32_t children = 0;
    size_t parent = 0;
  };
  size_t Add(StateNodeKind kind, int64_t value);
  void Close() {
    if (open_.size() > 1) open_.pop_back();
  }
  const Node* Find(std::string_view path) const;
  // The nearest node above a path that is not in the state (the root at worst).
  const Node& Nearest(std::string_view path, std::string_view& rest) const;

  // Kept from read to read, so that reading again reuses their storage.
  std::vector<Node> nodes_;
  size_t used_ = 0;
  std::vector<size_t> open_;  // the objects and arrays being written, innermost last
  std::string key_;
};

}  // namespace runner
