#include "platform/xml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

XmlDocument* parse(std::string text) {
    return XML_open_document(fmemopen(text.data(), text.size(), "r"));
}

TEST(XmlReader, SeesOnlyElementsAndTheirText) {
    XmlDocument* document = parse("<a x='1'> <!-- c --> <b>1 &amp; 2</b> text <c><d/></c><b/></a>");
    XmlNode* root = XML_document_root(document);
    ASSERT_EQ(XML_node_children(root), 3);
    EXPECT_EQ(XML_node_GetChild(root, "b"), XML_node_child(root, 0));
    EXPECT_EQ(XML_node_GetChild(root, "d"), nullptr);
    EXPECT_EQ(XML_node_child(root, 3), nullptr);

    char buffer[4];
    EXPECT_STREQ(XML_easy_content(XML_node_child(root, 0), buffer, sizeof buffer), "1 &");
    EXPECT_EQ(XML_easy_content(XML_node_child(root, 2), buffer, sizeof buffer), nullptr);
    XML_document_free(document, 1);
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
