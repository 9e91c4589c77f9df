#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One `dump` of the host read back as a tree: each node's type, z order, world box (visible
// nodes only) and the order the renderer draws it in, so a test can find what lies on top.
class SceneDump {
public:
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
        float centreX() const { return x + width / 2; }
        float centreY() const { return y + height / 2; }
    };
    struct Node {
        std::string type;
        std::string line;  // the dump's line without its indent
        int depth = 0;
        int z = 0;
        std::optional<Box> box;  // only a visible node has one
        int parent = -1;
        std::vector<int> children;
        int drawRank = 0;  // later is drawn above
    };

    // The lines of one dump, from the scene's line on; other lines are skipped.
    explicit SceneDump(const std::vector<std::string>& lines);

    const std::vector<Node>& nodes() const { return nodes_; }
    bool empty() const { return nodes_.empty(); }
    // The nodes the predicate takes, in tree order.
    std::vector<int> findAll(const std::function<bool(const Node&)>& predicate) const;
    // The node's descendants, in tree order.
    std::vector<int> descendants(int node) const;
    bool hasAncestorOfType(int node, const std::string& type) const;
    // "(x,y,w,h)" after `key=` in the node's line, as "box=" and "hole=" are written.
    static std::optional<Box> boxAfter(const std::string& line, const std::string& key);

private:
    void rank(int node, int& next);

    std::vector<Node> nodes_;
};
