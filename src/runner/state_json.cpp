/*
 * Builds one JSON object as text and keeps the list of functions that fill it. The constructor
 * opens the top object, each value call goes through BeforeValue for its separator, and Finish
 * closes the object. StateText runs the registered writers over one such writer in registration
 * order, and WriteState puts that text in a file.
 */
#include "runner/state_json.h"

#include <cstdio>
#include <vector>

#include "platform/sys/files.h"

namespace runner {
namespace {

// Never destroyed: the state may still be written by an exit handler after static destruction.
std::vector<StateWriter>& Registry() {
  static auto* writers = new std::vector<StateWriter>;
  return *writers;
}

}  // namespace

JsonWriter::JsonWriter() : out_("{") {}

// A value right after its key takes no comma, since Key already placed one: Key("a"), Int(1),
// Key("b") gives {"a": 1, "b": with first_ cleared by the first key.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_) out_ += ", ";
  first_ = false;
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
}

void JsonWriter::Quoted(std::string_view text) {
  out_ += '"';
  // Unsigned, so that UTF-8 bytes from 0x80 up don't count as negative and fall into the control
  // character branch.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out_ += buf;
    } else {
      out_ += static_cast<char>(c);
    }
  }
  out_ += '"';
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_ = true;
}

void JsonWriter::EndObject() {
  out_ += '}';
  // Even an empty object is a value of its parent, so what follows it needs a comma.
  first_ = false;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_ = true;
}

void JsonWriter::EndArray() {
  out_ += ']';
  first_ = false;
}

// Each call appends the closing brace again, so a writer is finished once.
const std::string& JsonWriter::Finish() {
  out_ += "}\n";
  return out_;
}

void RegisterStateWriter(StateWriter writer) { Registry().push_back(std::move(writer)); }

void WriteStateInto(JsonWriter& out) {
  for (const auto& writer : Registry()) writer(out);
}

std::string StateText() {
  JsonWriter json;
  WriteStateInto(json);
  return json.Finish();
}

bool WriteState(const std::string& path, std::string& error) {
  const std::string text = StateText();
  return sys::fs::WriteAllAtomic(path, text.data(), text.size(), &error);
}

}  // namespace runner
