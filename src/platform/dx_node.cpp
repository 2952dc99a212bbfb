/*
 * Links nodes into a tree by parent pointer and slot number, and tears it down from the leaves up.
 * Attaching fills in the child's back links; destruction empties a node's children before its
 * Release. Failure reports climb the parent links to whatever node tops the chain.
 */
#include "platform/dx_node.h"

#include <algorithm>
#include <limits>

#include "platform/dx_root.h"

void DxNode::AddChild(DxNode* child) {
  int16_t slot = -1;
  for (int16_t i = 0; i < childCount; ++i) {
    if (!children[i]) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    // Slots are never compacted, so indices held by the children stay valid; the array only grows.
    if (childCount == std::numeric_limits<int16_t>::max()) return;
    auto** grown = new DxNode*[childCount + 1];
    std::copy(children, children + childCount, grown);
    delete[] children;
    children = grown;
    slot = childCount++;
  }
  children[slot] = child;
  child->indexInParent = slot;
  child->parent = this;
}

DxNode* DxNode::GetRoot() {
  DxNode* node = this;
  while (node->parent) node = node->parent;
  return node;
}

void DxNode::DestroyTree() {
  // Cut off first, the node becomes its own root, so failures reported from its subtree during
  // teardown climb no higher than here.
  parent = nullptr;
  for (int16_t i = 0; i < childCount; ++i) {
    if (!children[i]) continue;
    children[i]->DestroyTree();
    delete children[i];
    children[i] = nullptr;
  }
  delete[] children;
  children = nullptr;
  childCount = 0;
  Release();
}

void DxNode::DestroyChild(int16_t index) {
  if (index < 0 || index >= childCount || !children[index]) return;
  DxNode* child = children[index];
  child->parent = nullptr;
  for (int16_t i = 0; i < child->childCount; ++i) child->DestroyChild(i);
  delete[] child->children;
  child->children = nullptr;
  child->childCount = 0;
  child->Release();
  delete child;
  children[index] = nullptr;
}

void RecordFailureOn(DxNode* node, const char* interfaceName, const char* callName) {
  if (!node) return;
  // The cast gives null when the topmost node is no DxRoot, as in a detached subtree, and the
  // report is dropped.
  if (auto* root = dynamic_cast<DxRoot*>(node->GetRoot())) root->RecordFailure(interfaceName, callName);
}
