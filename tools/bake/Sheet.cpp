/*
 * Splits an SVG sheet into pieces, the children of the root and of top-level defs, and turns the
 * framed groups among them into products. The constructor parses the text, notes which ids the
 * pieces define and link to, and checks the links. pictures() follows those links to gather what a
 * picture needs and wraps it in a document of its own. Drawing waits in a closure that owns this
 * text, so a product can outlive the parsed tree.
 */
#include "bake/Sheet.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "bake/Picture.h"

namespace daytrip::bake {
namespace {

constexpr double kLargestSide = 16384;

std::string_view view(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

const xmlChar* xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::string_view valueOf(const xmlAttr* attribute) {
    return attribute && attribute->children ? view(attribute->children->content) : "";
}

std::string_view attribute(const xmlNode* element, const char* name) {
    return valueOf(xmlHasProp(element, xml(name)));
}

std::vector<xmlNode*> childrenOf(xmlNode* element) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = xmlFirstElementChild(element); child;
         child = xmlNextElementSibling(child)) {
        children.push_back(child);
    }
    return children;
}

// The dump lacks namespace declarations made further up, so the markup is complete only inside the
// root's start tag, which openingTag() keeps.
std::string markupOf(xmlNode* element) {
    const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlBufferSetAllocationScheme(buffer.get(), XML_BUFFER_ALLOC_DOUBLEIT);
    xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
    return std::string(view(xmlBufferContent(buffer.get())));
}

bool isFrame(const xmlNode* element) {
    return element && view(element->name) == "rect" && attribute(element, "class") == "frame";
}

// Accepts "food/apple"; rejects "/apple", "food/" and "food/../apple". A normal path may still
// begin with "..", hence the last test, which may read the first part because has_filename() has
// ruled out an empty path.
bool staysInsideItsFolder(const fs::path& path) {
    return path.is_relative() && path.has_filename() && path == path.lexically_normal() &&
           *path.begin() != "..";
}

/// Cuts a sheet into one small document for each picture, holding only what the picture uses.
/// That draws much faster than the whole sheet, and an edit bakes only the pictures it touches.
class Sheet {
public:
    Sheet(const std::string& svg, std::string name) : _name(std::move(name)) {
        parse(svg);
        xmlNode* root = xmlDocGetRootElement(_document.get());
        if (view(root->name) != "svg" || !root->ns) {
            fail(root, "not an SVG document");
        }
        // Links may point forward to ids further down, so they are checked after the whole sheet
        // is collected.
        collectPieces(root);
        for (const Piece& piece : _pieces) {
            checkLinks(piece);
        }
        _opening = openingTag(root);
    }

    std::vector<Product> pictures() {
        std::vector<Product> products;
        for (std::size_t index = 0; index < _pieces.size(); ++index) {
            if (_pieces[index].isPicture) {
                products.push_back(picture(index));
            }
        }
        return products;
    }

private:
    struct Link {
        std::string id;
        const xmlNode* from;
    };

    /// A child of the root or of a top-level `defs`.
    struct Piece {
        xmlNode* element;
        std::string markup;
        std::vector<Link> links;
        bool isPicture = false;
        bool isStyle = false;
    };

    std::string placeOf(const xmlNode* element) const {
        return fmt::format("{}:{}", _name, xmlGetLineNo(element));
    }

    [[noreturn]] void fail(const xmlNode* element, std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}", placeOf(element), problem));
    }

    void parse(const std::string& svg) {
        std::string firstProblem;
        // Keeps the first error and passes over warnings. The context points to a local string, so
        // the handler has to be taken off before this method ends.
        xmlSetStructuredErrorFunc(&firstProblem, [](void* context, auto* error) {
            auto& problem = *static_cast<std::string*>(context);
            if (problem.empty() && error->level >= XML_ERR_ERROR) {
                const std::string_view message = error->message;
                problem = fmt::format("{}: {}", error->line, message.substr(0, message.find('\n')));
            }
        });
        _document.reset(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_BIG_LINES));
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        // libxml2 can return a document in spite of an error such as an undeclared namespace
        // prefix, so the noted problem counts as well.
        if (!_document || !firstProblem.empty()) {
            throw std::runtime_error(
                fmt::format("{}:{}", _name, firstProblem.empty() ? "1: empty" : firstProblem));
        }
    }

    // Shapes in defs never become pictures. A group with a slash in its id but no frame fails as a
    // mistaken picture, while an unframed group such as "leaf" is an ordinary piece that others
    // may use.
    void collectPieces(xmlNode* root) {
        for (xmlNode* element : childrenOf(root)) {
            if (view(element->name) == "defs") {
                for (xmlNode* shape : childrenOf(element)) {
                    addPiece(shape, false);
                }
                continue;
            }
            const bool isGroup = view(element->name) == "g";
            const bool framed = isGroup && isFrame(xmlFirstElementChild(element));
            if (isGroup && !framed && attribute(element, "id").find('/') != std::string::npos) {
                fail(element, "a picture's first child must be its <rect class=\"frame\">");
            }
            addPiece(element, framed);
        }
    }

    void addPiece(xmlNode* element, bool isPicture) {
        Piece piece{element, markupOf(element), {}, isPicture, view(element->name) == "style"};
        // CSS holds its links in text, which scan() does not read.
        if (piece.isStyle) {
            addUrlLinks(piece, piece.markup, element);
        }
        // scan() files ids under the current size of _pieces, which is this piece's index only if
        // it is added afterwards.
        scan(piece, element);
        _pieces.push_back(std::move(piece));
    }

    // In "url(#sky)" the '#' is found at 4 and the closing bracket at 8, so the length is 8 - 4 -
    // 1 = 3. Quotes and spaces are skipped, and a target without '#' is not a link within the
    // sheet.
    static void addUrlLinks(Piece& piece, std::string_view text, const xmlNode* from) {
        for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            const auto start = text.find_first_not_of("'\" ", at + 4);
            if (start != text.npos && text[start] == '#') {
                const auto length = text.find_first_of("'\" )", start) - start - 1;
                piece.links.push_back({std::string(text.substr(start + 1, length)), from});
            }
        }
    }

    /// Notes the ids that the piece about to be added defines, and those that it uses.
    void scan(Piece& piece, xmlNode* element) {
        for (const xmlAttr* each = element->properties; each; each = each->next) {
            const std::string_view value = valueOf(each);
            if (view(each->name) == "id") {
                // emplace keeps the first entry, so a repeated id leads to the piece that had it
                // first.
                _pieceOfId.emplace(value, _pieces.size());
            } else if (view(each->name) == "href" && value.starts_with('#')) {
                // The name comes without its prefix, so xlink:href is matched too.
                piece.links.push_back({std::string(value.substr(1)), element});
            } else {
                addUrlLinks(piece, value, element);
            }
        }
        for (xmlNode* child : childrenOf(element)) {
            scan(piece, child);
        }
    }

    void checkLinks(const Piece& piece) const {
        for (const Link& link : piece.links) {
            if (!_pieceOfId.contains(link.id)) {
                fail(link.from, fmt::format("nothing in this sheet has the id \"{}\"", link.id));
            }
        }
    }

    /// The root's start tag, still open and without its size.
    static std::string openingTag(xmlNode* root) {
        // Mode 2 copies attributes and namespaces but no children, so the dump ends in "/>", which
        // is cut off. picture() writes its own size, and XML forbids an attribute given twice.
        const std::unique_ptr<xmlNode, void (*)(xmlNode*)> bare(xmlDocCopyNode(root, root->doc, 2),
                                                                xmlFreeNode);
        for (const char* name : {"width", "height", "viewBox"}) {
            xmlUnsetProp(bare.get(), xml(name));
        }
        const std::string markup = markupOf(bare.get());
        return markup.substr(0, markup.rfind("/>"));
    }

    // An index already in the set is not followed again, which ends circles such as two pieces
    // that use each other.
    void addWithAllItUses(std::size_t index, std::set<std::size_t>& used) const {
        if (used.insert(index).second) {
            for (const Link& link : _pieces[index].links) {
                addWithAllItUses(_pieceOfId.at(link.id), used);
            }
        }
    }

    // Style pieces are starting points beside the picture, because their selectors can match
    // without a link. The set sorts by index, so pieces keep their order in the sheet, on which
    // CSS precedence depends.
    std::string definitionsFor(std::size_t picture) const {
        std::set<std::size_t> used;
        for (std::size_t index = 0; index < _pieces.size(); ++index) {
            if (index == picture || _pieces[index].isStyle) {
                addWithAllItUses(index, used);
            }
        }
        // Links inside the picture lead back to itself; its markup goes into the body, and a copy
        // here would repeat its ids.
        used.erase(picture);
        std::string markup;
        for (const std::size_t index : used) {
            markup += _pieces[index].markup;
        }
        return markup;
    }

    double numberOf(const xmlNode* frame, const char* name) const {
        const std::string_view text = attribute(frame, name);
        double number = 0;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data(), end, number).ptr != end) {
            fail(frame, fmt::format("the frame's {} is not a plain number", name));
        }
        return number;
    }

    int sideOf(const xmlNode* frame, const char* name) const {
        const double side = std::round(numberOf(frame, name));
        // The test follows the rounding, so 0.5 passes as 1 and 0.4 fails as 0. Its negated form
        // also rejects NaN, which from_chars accepts.
        if (!(side >= 1 && side <= kLargestSide)) {
            fail(frame, fmt::format("the frame's {} must be 1 to {}", name, kLargestSide));
        }
        return static_cast<int>(side);
    }

    Product picture(std::size_t index) {
        xmlNode* group = _pieces[index].element;
        const std::string id(attribute(group, "id"));
        if (!staysInsideItsFolder(id)) {
            fail(group, fmt::format("a picture's id must be its path, not \"{}\"", id));
        }
        const xmlNode* frame = xmlFirstElementChild(group);
        const int width = sideOf(frame, "width");
        const int height = sideOf(frame, "height");
        // The group's own transform only says where the picture lies on the sheet.
        xmlUnsetProp(group, xml("transform"));
        // A frame at 40, 10 of 99.6 by 50 gives the size 100 by 50 and the viewBox "40 10 100 50",
        // so one unit is one pixel. The group is dumped anew because its stored markup still has
        // the transform.
        std::string svg = fmt::format(
            R"({0} width="{1}" height="{2}" viewBox="{3} {4} {1} {2}"><defs>{5}</defs>{6}</svg>)",
            _opening, width, height, numberOf(frame, "x"), numberOf(frame, "y"),
            definitionsFor(index), markupOf(group));
        // Computed before svg is moved away. The group's transform and line number are not in it,
        // so moving a picture about the sheet does not bake it again.
        std::string fingerprint = fingerprintOf(CODE_VERSION + svg);
        return {id + ".png", placeOf(group), std::move(fingerprint),
                [svg = std::move(svg), width, height] { return renderPng(svg, width, height); },
                true};
    }

    std::string _name;
    // Owns the nodes that Piece::element and Link::from point to.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> _document{nullptr, xmlFreeDoc};
    std::vector<Piece> _pieces;
    std::map<std::string, std::size_t> _pieceOfId;
    std::string _opening;
};

}  // namespace

void prepareSheetReading() {
    xmlInitParser();
}

std::vector<Product> readSheet(const std::string& svg, const std::string& name) {
    return Sheet(svg, name).pictures();
}

}  // namespace daytrip::bake
