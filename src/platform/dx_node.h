// The base of every wrapper object: a node of one tree rooted in the program's DxRoot, so that
// one call frees everything and one child's subtree can be dropped with its assets.
#pragma once
#include <cstdint>

class DxNode {
 public:
  DxNode() = default;
  virtual ~DxNode() = default;
  DxNode(const DxNode&) = delete;
  DxNode& operator=(const DxNode&) = delete;

  // Frees what the node wraps and clears those pointers; never the node itself or its children.
  virtual void Release() {}

  // Takes the first empty slot, or grows the array by exactly one.
  void AddChild(DxNode* child);
  DxNode* GetRoot();
  // Destroys every child subtree, then releases this node (the node is not freed).
  void DestroyTree();
  // Destroys and frees the subtree in that slot; the slot stays, empty.
  void DestroyChild(int16_t index);

  int16_t childCount = 0;
  DxNode** children = nullptr;
  int16_t indexInParent = -1;
  DxNode* parent = nullptr;
};

// Records a failure text on the DxRoot above the node, when it has one.
void RecordFailureOn(DxNode* node, const char* interfaceName, const char* callName);
