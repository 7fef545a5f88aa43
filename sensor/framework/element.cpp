#include "sensor/framework/element.hpp"

#include <cstdlib>

#include "platform/text.h"

namespace sivo {

const char* Element::text(const char* name, Text& buffer) const {
    XmlNode* found = child(name);
    return found ? XML_easy_content(found, buffer, kTextSize) : nullptr;
}

uint32_t Element::choice(const char* name, std::span<const Keyword> keywords,
                         uint32_t fallback) const {
    const Keyword* keyword = match(name, keywords, &Keyword::text);
    return keyword ? keyword->value : fallback;
}

}  // namespace sivo

using namespace sivo;

int SIVO_XmlGetValue(XmlNode* node, const char* name, int fallback) {
    Element::Text buffer;
    const char* text = Element(node).text(name, buffer);
    // In 64 bits, because a 32-bit long would stop 0xFFFFFFFF at 0x7FFFFFFF.
    return text ? static_cast<int>(std::strtoull(text, nullptr, 0)) : fallback;
}

int SIVO_XmlGetString(XmlNode* node, const char* name, char* destination, int size) {
    if (!destination || size <= 0) return -1;
    std::memset(destination, 0, size);

    Element::Text buffer;
    const char* text = Element(node).text(name, buffer);
    if (!text) return -1;
    TARN_Strlcpy(destination, text, size);
    return 0;
}

uint32_t SIVO_XmlGetSwitchType(XmlNode* node, const char* name) {
    static constexpr Keyword kSwitchTypes[] = {
        {"PCA9544", SwitchTypePca9544},
        {"PCA9545", SwitchTypePca9545},
        {"PCA9548", SwitchTypePca9548},
    };
    return Element(node).choice(name, kSwitchTypes, SwitchTypeOther);
}
