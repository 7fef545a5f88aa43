// The firmware's XML reader.
#pragma once

#include <stdio.h>

#include "platform/linkage.h"

SIVO_BEGIN_DECLS

typedef struct XmlDocument XmlDocument;
typedef struct XmlNode XmlNode;  // an element; lives as long as its document

// Parses the stream; NULL when it is not a document. Owns the stream, and closes it either way.
XmlDocument* XML_open_document(FILE* stream);

// The top element, or NULL.
XmlNode* XML_document_root(XmlDocument* document);

// The number of child elements.
int XML_node_children(XmlNode* node);

// The child element at a position counted from 0, or NULL.
XmlNode* XML_node_child(XmlNode* node, int index);

// The first child element of that name, or NULL.
XmlNode* XML_node_GetChild(XmlNode* node, const char* name);

// The element's text, cut to size - 1 characters, or NULL when it has none.
char* XML_easy_content(XmlNode* node, char* buffer, int size);

// Releases the document with all its nodes. The library always passes 1.
void XML_document_free(XmlDocument* document, int releaseAll);

SIVO_END_DECLS
