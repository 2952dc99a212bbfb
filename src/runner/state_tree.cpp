/*
 * Keeps the state as a flat list of nodes in the order written, each with its full dotted path,
 * and answers path lookups from it. ReadLive empties the list and runs the state writers, whose
 * calls end in Add; open_ tells Add which object or array it is inside. Read and WhyUnknown look
 * for the exact path first and otherwise judge by the nearest node above it.
 */
#include "runner/state_tree.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "runner/key_script.h"
#include "scene/events/event_flags.h"

namespace runner {
namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

void StateTree::Clear() {
  // Node 0 is the root, with an empty path. Older nodes stay in the vector for reuse, so only
  // those below used_ belong to the current read.
  if (nodes_.empty()) nodes_.emplace_back();
  nodes_[0].path.clear();
  nodes_[0].kind = StateNodeKind::kObject;
  nodes_[0].children = 0;
  used_ = 1;
  open_.assign(1, 0);
}

void StateTree::ReadLive() {
  Clear();
  WriteStateInto(*this);
}

size_t StateTree::Add(StateNodeKind kind, int64_t value) {
  const size_t parent = open_.back();
  // Growing the vector may move the nodes, so the references below are taken only afterwards.
  if (used_ == nodes_.size()) nodes_.emplace_back();
  Node& node = nodes_[used_];
  const Node& up = nodes_[parent];
  node.path.assign(up.path);
  if (!node.path.empty()) node.path += '.';
  // An array's child count before this addition is the new element's index: the third value in
  // "list" becomes "list.2". In an object the last key names it instead, as in "heroine.x".
  if (up.kind == StateNodeKind::kArray) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, up.children).ptr;
    node.path.append(digits, end);
  } else {
    node.path += key_;
  }
  node.kind = kind;
  node.value = value;
  node.children = 0;
  node.parent = parent;
  ++nodes_[parent].children;
  return used_++;
}

const StateTree::Node* StateTree::Find(std::string_view path) const {
  for (size_t i = 1; i < used_; ++i)
    if (nodes_[i].path.size() == path.size() && nodes_[i].path == path) return &nodes_[i];
  return nullptr;
}

// Cuts one part off the end at a time until a node matches; rest becomes the part directly below
// it. For "boss.part.hp" with only "boss" present, "boss.part" fails, "boss" matches and rest is
// "part".
const StateTree::Node& StateTree::Nearest(std::string_view path, std::string_view& rest) const {
  std::string_view above = path;
  for (;;) {
    const size_t dot = above.rfind('.');
    rest = path.substr(dot == std::string_view::npos ? 0 : dot + 1);
    rest = rest.substr(0, rest.find('.'));
    if (dot == std::string_view::npos) return nodes_[0];
    above = above.substr(0, dot);
    if (const Node* node = Find(above)) {
      rest = path.substr(above.size() + 1);
      rest = rest.substr(0, rest.find('.'));
      return *node;
    }
  }
}

// Sets value only when it returns kValue.
PathRead StateTree::Read(std::string_view path, int64_t& value) const {
  if (const Node* node = Find(path)) {
    if (node->kind == StateNodeKind::kNumber) return value = node->value, PathRead::kValue;
    return node->kind == StateNodeKind::kNull ? PathRead::kAbsent : PathRead::kUnknown;
  }
  std::string_view rest;
  const Node& above = Nearest(path, rest);
  // True when rest ends the path: for "flags.12", 5 + 1 + 2 equals its 8 characters.
  const bool last = above.path.size() + (above.path.empty() ? 0 : 1) + rest.size() == path.size();
  switch (above.kind) {
    case StateNodeKind::kNull: return PathRead::kAbsent;
    case StateNodeKind::kArray: return AllDigits(rest) ? PathRead::kAbsent : PathRead::kUnknown;
    case StateNodeKind::kObject:
      // The state leaves out the event flags that hold 0.
      if (above.path == "flags" && last && AllDigits(rest) && rest.size() < 4) {
        int flag = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), flag);
        if (flag < kEventFlagCount) return value = 0, PathRead::kValue;
      }
      // An empty object counts as absent just now, but an unmatched first part under the root is
      // unknown even when the root is empty.
      return above.children == 0 && &above != &nodes_[0] ? PathRead::kAbsent : PathRead::kUnknown;
    case StateNodeKind::kNumber:
    case StateNodeKind::kText: return PathRead::kUnknown;
  }
  return PathRead::kUnknown;
}

std::string StateTree::WhyUnknown(std::string_view path) const {
  if (const Node* node = Find(path)) return node->kind == StateNodeKind::kText ? "a text" : "not a number";
  std::string_view rest;
  const Node& above = Nearest(path, rest);
  if (above.kind == StateNodeKind::kNumber || above.kind == StateNodeKind::kText)
    return above.path + " is " + (above.kind == StateNodeKind::kText ? "a text" : "a number");
  if (above.kind == StateNodeKind::kArray) return above.path + " is a list, read by index";
  std::string keys;
  // Nearest returns a reference into nodes_, so the subtraction gives its index. Children are
  // added after their parent, which lets the scan start just past it.
  const size_t at = static_cast<size_t>(&above - nodes_.data());
  for (size_t i = at + 1; i < used_ && keys.size() < 300; ++i)
    if (nodes_[i].parent == at) {
      const std::string& p = nodes_[i].path;
      keys += (keys.empty() ? "" : ", ") + p.substr(above.path.empty() ? 0 : above.path.size() + 1);
    }
  // Flags holding 0 are not written, so the keys present would not show which ones can be read;
  // the range is given instead.
  if (above.path == "flags") return "flags are 0 to " + std::to_string(kEventFlagCount - 1);
  return (above.path.empty() ? std::string("the state") : above.path) + " holds " + Excerpt(keys, 300);
}

}  // namespace runner
