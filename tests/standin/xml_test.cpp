/*
 * Feeds short texts to the XML reader through stdio streams and checks the tree it builds, what it
 * refuses and how it treats the stream. The tests free each document that parses, while
 * XML_open_document closes the stream itself.
 */
#include "platform/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The stream reads from the parameter's own buffer, which is gone on return, so the reader must be
// done with it by then.
XmlDocument* parse(std::string text) {
    return XML_open_document(fmemopen(text.data(), text.size(), "r"));
}

TEST(XmlReader, SeesOnlyElementsAndTheirText) {
    XmlDocument* document = parse("<a x='1'> <!-- c --> <b>1 &amp; 2</b> text <c><d/></c><b/></a>");
    XmlNode* root = XML_document_root(document);
    // The children are b, c and b: the comment and the loose text do not count, nor does d, a
    // grandchild.
    ASSERT_EQ(XML_node_children(root), 3);
    EXPECT_EQ(XML_node_GetChild(root, "b"), XML_node_child(root, 0));
    EXPECT_EQ(XML_node_GetChild(root, "d"), nullptr);
    EXPECT_EQ(XML_node_child(root, 3), nullptr);

    // Room for three characters and the NUL, so the decoded content is cut short.
    char buffer[4];
    EXPECT_STREQ(XML_easy_content(XML_node_child(root, 0), buffer, sizeof buffer), "1 &");
    EXPECT_EQ(XML_easy_content(XML_node_child(root, 2), buffer, sizeof buffer), nullptr);
    XML_document_free(document, 1);
}

// A stream over a text that counts how often it is closed.
struct CountedStream {
    // The stream keeps this object's address as its cookie, so the object must not move while the
    // stream is open.
    explicit CountedStream(std::string content) : text(std::move(content)) {
        cookie_io_functions_t io{};
        io.read = [](void* cookie, char* buffer, size_t size) -> ssize_t {
            auto& self = *static_cast<CountedStream*>(cookie);
            // At the end of the text copy() gives 0, which stdio takes as end of file.
            const size_t count = self.text.copy(buffer, size, self.at);
            self.at += count;
            return static_cast<ssize_t>(count);
        };
        io.close = [](void* cookie) {
            ++static_cast<CountedStream*>(cookie)->closes;
            return 0;
        };
        stream = fopencookie(this, "r", io);
    }

    std::string text;
    size_t at = 0;
    int closes = 0;
    FILE* stream = nullptr;
};

TEST(XmlReader, ClosesTheStreamOnceWhetherOrNotItParses) {
    for (const char* text : {"<a><b>1</b></a>", "<a><b>1</b>", ""}) {
        CountedStream source(text);
        XmlDocument* document = XML_open_document(source.stream);
        EXPECT_EQ(source.closes, 1) << text;
        if (document) XML_document_free(document, 1);
        EXPECT_EQ(source.closes, 1) << text;
    }
    EXPECT_EQ(XML_open_document(nullptr), nullptr);
}

TEST(XmlReader, RefusesMalformedAndVeryDeepInput) {
    std::string opening, closing;
    for (int i = 0; i < 100'000; ++i) {
        opening += "<a>";
        closing += "</a>";
    }
    for (const std::string& text :
         {opening + closing, std::string("<a><b></a>"), std::string("<a/><a/>")}) {
        EXPECT_EQ(parse(text), nullptr);
    }
}

}  // namespace
