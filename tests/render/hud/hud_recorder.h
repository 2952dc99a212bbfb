// A canvas that keeps every element the display draws as one line of text, in order, so that a
// test can compare a whole frame or look for single elements.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "render/hud.h"

class HudRecorder : public hud::HudCanvas {
 public:
  void Cell(int32_t cell, int32_t x, int32_t y) override {
    ops.push_back("cell " + std::to_string(cell) + " @" + Pos(x, y));
  }
  void Picture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) override {
    ops.push_back("pic " + Pos(sx, sy) + " " + std::to_string(w) + "x" + std::to_string(h) + " @" + Pos(x, y));
  }
  void Text(int32_t x, int32_t y, const char* text, int32_t style) override {
    ops.push_back("text '" + std::string(text) + "' " + std::to_string(style) + " @" + Pos(x, y));
  }

  bool Has(const std::string& op) const { return std::find(ops.begin(), ops.end(), op) != ops.end(); }
  // The lines that start with prefix, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& op : ops)
      if (op.rfind(prefix, 0) == 0) out.push_back(op);
    return out;
  }
  // The lines that end with suffix (an element's place), in order.
  std::vector<std::string> At(const std::string& suffix) const {
    std::vector<std::string> out;
    for (const auto& op : ops)
      if (op.size() >= suffix.size() && op.compare(op.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(op);
    return out;
  }
  void Clear() { ops.clear(); }

  std::vector<std::string> ops;

 private:
  static std::string Pos(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
};
