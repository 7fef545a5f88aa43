// A tree of elements over expat. Only an element without child elements has a text.
#include "platform/xml.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct XmlNode {
    std::string_view name;
    std::string_view text;
    std::span<XmlNode> children;
};

// Names, texts and child arrays lie in memory, so every node pointer handed out is void once the
// document is deleted. Nodes are never freed one by one.
struct XmlDocument {
    std::pmr::monotonic_buffer_resource memory;
    XmlNode root;
};

namespace {

constexpr size_t kMaxDepth = 64;
constexpr int kChunkSize = 64 * 1024;

// Turns expat's callbacks into nodes. Open elements wait in pending_, which may move as it grows,
// so finished children are copied into the document's memory before a span refers to them.
class TreeBuilder {
public:
    explicit TreeBuilder(XmlDocument& document) : document_(document) {
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(
            parser_.get(),
            [](void* self, const char* name, const char**) { from(self).open(name); },
            [](void* self, const char*) { from(self).close(); });
        XML_SetCharacterDataHandler(parser_.get(), [](void* self, const char* text, int length) {
            from(self).append({text, static_cast<size_t>(length)});
        });
    }

    bool parse(FILE* stream) {
        for (bool last = false; !last;) {
            void* chunk = XML_GetBuffer(parser_.get(), kChunkSize);
            if (!chunk) return false;
            const int length = static_cast<int>(std::fread(chunk, 1, kChunkSize, stream));
            if (std::ferror(stream)) return false;
            // A short read marks the end. A file of exactly 64 KiB takes a second round with
            // length 0, which tells expat that the input is complete.
            last = length < kChunkSize;
            if (XML_ParseBuffer(parser_.get(), length, last) != XML_STATUS_OK) return false;
        }
        // Well-formed input has one outermost element, and its close has cut pending_ down to that
        // node.
        document_.root = pending_.front();
        return true;
    }

private:
    static TreeBuilder& from(void* self) { return *static_cast<TreeBuilder*>(self); }

    template <typename Item>
    std::span<Item> keep(std::span<const Item> items) {
        auto* copy =
            static_cast<Item*>(document_.memory.allocate(items.size_bytes(), alignof(Item)));
        std::uninitialized_copy(items.begin(), items.end(), copy);
        return {copy, items.size()};
    }

    std::string_view keepText(std::string_view text) {
        return {keep<char>(text).data(), text.size()};
    }

    void open(const char* name) {
        // The 65th nested element makes XML_ParseBuffer fail. The node is still pushed, because
        // expat may deliver the matching end callback after a stop, and close() needs an entry to
        // pop.
        if (open_.size() == kMaxDepth) XML_StopParser(parser_.get(), XML_FALSE);
        open_.push_back(pending_.size());
        pending_.push_back({keepText(name), {}, {}});
        // Drops what the parent had collected: in <a>x<b>y</b>z</a> the x goes here, and the z is
        // ignored because close() of b clears inLeaf_.
        text_.clear();
        inLeaf_ = true;
    }

    void append(std::string_view text) {
        if (inLeaf_) text_ += text;
    }

    void close() {
        const size_t position = open_.back();
        open_.pop_back();
        XmlNode& node = pending_[position];
        if (!inLeaf_) {
            // For <a><b/><c/></a>, pending_ is a, b, c when a closes at position 0; b and c are
            // copied out and pending_ is cut back to a. Grandchildren are already in the
            // document's memory, so copying a node keeps its spans valid.
            node.children = keep<XmlNode>(std::span(pending_).subspan(position + 1));
            pending_.resize(position + 1);
        } else if (!text_.empty()) {
            node.text = keepText(text_);
        }
        inLeaf_ = false;
    }

    XmlDocument& document_;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser_{XML_ParserCreate(nullptr),
                                                                    XML_ParserFree};
    std::vector<XmlNode> pending_;  // each open element, followed by its finished children
    std::vector<size_t> open_;      // where in pending_ the open elements are
    std::string text_;
    bool inLeaf_ = false;
};

}  // namespace

// Takes over a non-null stream and closes it whether or not parsing succeeds. The caller frees the
// result with XML_document_free.
XmlDocument* XML_open_document(FILE* stream) {
    if (!stream) return nullptr;
    auto document = std::make_unique<XmlDocument>();
    const bool parsed = TreeBuilder(*document).parse(stream);
    std::fclose(stream);
    return parsed ? document.release() : nullptr;
}

XmlNode* XML_document_root(XmlDocument* document) { return document ? &document->root : nullptr; }

int XML_node_children(XmlNode* node) { return node ? static_cast<int>(node->children.size()) : 0; }

XmlNode* XML_node_child(XmlNode* node, int index) {
    // A null node counts 0 children, so the range check also keeps it from being dereferenced.
    return index >= 0 && index < XML_node_children(node) ? &node->children[index] : nullptr;
}

// Gives the first of several children with the same name.
XmlNode* XML_node_GetChild(XmlNode* node, const char* name) {
    if (!node || !name) return nullptr;
    const auto found = std::ranges::find(node->children, std::string_view(name), &XmlNode::name);
    return found == node->children.end() ? nullptr : &*found;
}

char* XML_easy_content(XmlNode* node, char* buffer, int size) {
    if (!node || node->text.empty() || size <= 0) return nullptr;
    // Cuts the text to size - 1 characters: "12345" with size 4 gives "123".
    buffer[node->text.copy(buffer, size - 1)] = '\0';
    return buffer;
}

void XML_document_free(XmlDocument* document, int /*releaseAll*/) { delete document; }
