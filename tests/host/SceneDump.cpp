/*
 * Turns the indented text of one dump into a flat vector of nodes that refer to each other by
 * index. The constructor adds nodes in the order of the lines, so a parent comes before its
 * children and a subtree is one unbroken run of indices, which descendants() relies on. Draw ranks
 * are filled in only after the last line, since ranking a node needs the z of its children.
 */
#include "SceneDump.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

SceneDump::SceneDump(const std::vector<std::string>& lines) {
    std::vector<int> open;  // the chain of parents of the next line
    for (const std::string& raw : lines) {
        const size_t indent = raw.find_first_not_of(' ');
        // Two spaces make one level, so an indent of 4 is depth 2. Blank lines and odd indents
        // cannot be nodes.
        if (indent == std::string::npos || indent % 2 != 0) continue;
        const int depth = static_cast<int>(indent / 2);
        // A dump starts at its scene line; lines before it (or too deep for it) are other output.
        if (depth > static_cast<int>(open.size()) || (nodes_.empty() && depth != 0)) continue;
        if (!nodes_.empty() && depth == 0) break;  // the next dump
        Node node;
        node.line = raw.substr(indent);
        node.depth = depth;
        node.type = node.line.substr(0, node.line.find(' '));
        // atoi stops at the first character that is not part of the number; without " z=" the node
        // keeps z 0.
        if (const size_t z = node.line.find(" z="); z != std::string::npos) node.z = std::atoi(node.line.c_str() + z + 3);
        node.box = boxAfter(node.line, "box");
        // Cutting the chain to the line's depth leaves its parent last: with {0, 1, 2} open, a
        // line of depth 1 leaves {0}. The depth check above means this never grows the chain.
        open.resize(static_cast<size_t>(depth));
        node.parent = open.empty() ? -1 : open.back();
        const int index = static_cast<int>(nodes_.size());
        if (node.parent >= 0) nodes_[static_cast<size_t>(node.parent)].children.push_back(index);
        nodes_.push_back(std::move(node));
        open.push_back(index);
    }
    int next = 0;
    if (!nodes_.empty()) rank(0, next);
}

// As the renderer walks the tree: children below z 0 first, then the node, then the rest, each
// group by z order and, within one z, in the order they were added.
void SceneDump::rank(int node, int& next) {
    // A copy is sorted, so the node's own `children` stay in the dump's order.
    std::vector<int> children = nodes_[static_cast<size_t>(node)].children;
    std::stable_sort(children.begin(), children.end(),
                     [this](int a, int b) { return nodes_[static_cast<size_t>(a)].z < nodes_[static_cast<size_t>(b)].z; });
    auto child = children.begin();
    for (; child != children.end() && nodes_[static_cast<size_t>(*child)].z < 0; ++child) rank(*child, next);
    // `next` is shared by the whole recursion. Leaf children of z 2, -1 and 0 under the root get
    // ranks 3, 0 and 2, and the root gets 1.
    nodes_[static_cast<size_t>(node)].drawRank = next++;
    for (; child != children.end(); ++child) rank(*child, next);
}

std::vector<int> SceneDump::findAll(const std::function<bool(const Node&)>& predicate) const {
    std::vector<int> found;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (predicate(nodes_[i])) found.push_back(static_cast<int>(i));
    }
    return found;
}

std::vector<int> SceneDump::descendants(int node) const {
    std::vector<int> found;
    const int depth = nodes_[static_cast<size_t>(node)].depth;
    // The first node that is no deeper ends the subtree.
    for (size_t i = static_cast<size_t>(node) + 1; i < nodes_.size() && nodes_[i].depth > depth; ++i) {
        found.push_back(static_cast<int>(i));
    }
    return found;
}

bool SceneDump::hasAncestorOfType(int node, const std::string& type) const {
    for (int at = nodes_[static_cast<size_t>(node)].parent; at >= 0; at = nodes_[static_cast<size_t>(at)].parent) {
        if (nodes_[static_cast<size_t>(at)].type == type) return true;
    }
    return false;
}

std::optional<SceneDump::Box> SceneDump::boxAfter(const std::string& line, const std::string& key) {
    const size_t at = line.find(" " + key + "=(");
    if (at == std::string::npos) return std::nullopt;
    Box box;
    // The 3 skips the space before the key and the "=(" after it. Fewer than four numbers count as
    // no box.
    if (std::sscanf(line.c_str() + at + key.size() + 3, "%f,%f,%f,%f", &box.x, &box.y, &box.width, &box.height) != 4) {
        return std::nullopt;
    }
    return box;
}
