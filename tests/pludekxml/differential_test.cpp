// The element index against an established parser (pugixml): generated
// documents with nesting, attributes, entities, CDATA, comments, processing
// instructions and several file encodings give the same elements, attribute
// names and values and element texts in both.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <random>
#include <string>

#include "fixture.h"
#include "xml_doc.h"

namespace {

using namespace pludekxml;

// pugixml keeps carriage returns and attribute blanks as written, like ours.
constexpr unsigned kPugiFlags = (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_eol &
                                ~pugi::parse_wconv_attribute;

// Texts in UTF-8 drawn from Windows-1252, with the references both know.
const char* const kPieces[] = {"plain", " ", "R&amp;D", "&lt;tag&gt;", "&quot;q&quot;", "&apos;",
                               "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "&#252;", "&#xE9;", "&#x20AC;",
                               "\xE2\x82\xAC", "\r\n", "\t", "x = y", "1 &amp;&amp; 2"};

// All choices come from one engine seeded in the constructor, so the seed that a failing test
// prints rebuilds the same document. Each choice advances the engine: adding, dropping or
// reordering a draw changes everything generated after it for the same seed.
class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  // Gives 0 to n - 1; n must be above zero. The plain remainder of mt19937 output is the same on
  // every standard library, which std::uniform_int_distribution does not promise.
  int Pick(int n) { return (int)(rng_() % (unsigned)n); }

  // The pieces are markup already, with "<" and "&" written as references, so the result goes into
  // an element as it is. It may consist of blanks only, which exercises the rule for blank texts
  // in PugiText.
  std::string Text() {
    std::string t;
    int n = 1 + Pick(3);
    for (int i = 0; i < n; ++i) t += kPieces[Pick((int)(sizeof kPieces / sizeof kPieces[0]))];
    return t;
  }

  // With so few names an element often sits inside another of the same name, so end tags have to
  // be matched by nesting. The bound in Pick must equal the number of names.
  std::string Name() {
    static const char* const names[] = {"a", "Item", "value", "x:y", "_n", "ns:Long.Name-1", "b2"};
    return names[Pick(7)];
  }

  // Gives zero to three attributes. The running number keeps names distinct within a tag, as XML
  // demands and as the lookup by name in Compare needs.
  std::string Attributes() {
    std::string s;
    int n = Pick(4);
    for (int i = 0; i < n; ++i) {
      std::string value = Text();
      // A CR LF piece becomes two spaces, so no value holds a raw line break or tab, the
      // characters that attribute normalization would change.
      for (char& c : value)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
      bool single = Pick(2) != 0;
      std::string quoted;
      // Only the quote that delimits the value has to be escaped; the other kind may stand in it
      // as it is.
      for (char c : value) {
        if (c == '"' && !single) quoted += "&quot;";
        else if (c == '\'' && single) quoted += "&apos;";
        else quoted += c;
      }
      s += (Pick(2) ? " " : "\r\n  ") + std::string("at") + std::to_string(i) + "=" + (single ? "'" : "\"") +
           quoted + (single ? "'" : "\"");
    }
    return s;
  }

  // The depth bounds the recursion: from depth 5 on only the leaf kinds 0 to 2 can be drawn.
  // Starting at depth 0, a document is at most six levels deep.
  std::string Element(int depth) {
    std::string name = Name();
    std::string s = "<" + name + Attributes();
    // Kinds 3 and 4 both mean child elements, so above the limit two draws in five nest further.
    int kind = Pick(depth > 4 ? 3 : 5);
    if (kind == 0) return s + (Pick(2) ? "/>" : " />");
    s += ">";
    if (kind == 1) {
      s += Text();
    } else if (kind == 2) {
      // Leaf content with comments, CDATA and processing instructions.
      int n = 1 + Pick(4);
      // The parts split the content into several nodes. Text, comment and CDATA in this order give
      // t0<!-- note 1 --><![CDATA[raw <b> & 2]]>, whose text must read "t0raw <b> & 2" in both
      // parsers.
      for (int i = 0; i < n; ++i) {
        switch (Pick(4)) {
          case 0: s += "<!-- note " + std::to_string(i) + " -->"; break;
          case 1: s += "<![CDATA[raw <b> & " + std::to_string(i) + "]]>"; break;
          case 2: s += "<?pi data?>"; break;
          default: s += "t" + std::to_string(i); break;
        }
      }
    } else {
      int n = 1 + Pick(4);
      for (int i = 0; i < n; ++i) {
        // Text between child elements never reaches the text comparison, since an element with
        // children counts as having none. It tests that the links between siblings skip it.
        if (Pick(3) == 0) s += Pick(2) ? "\r\n  " : "mixed";
        s += Element(depth + 1);
      }
    }
    return s + "</" + name + ">";
  }

  std::string Document() {
    std::string s;
    if (Pick(2)) s += "<?xml version=\"1.0\"?>\r\n";
    if (Pick(2)) s += "<!-- head -->\r\n";
    // The type is called root whatever the root element is named, which only a validating parser
    // would reject.
    if (Pick(3) == 0) s += "<!DOCTYPE root [<!ELEMENT root ANY>]>\r\n";
    return s + Element(0) + "\r\n";
  }

 private:
  std::mt19937 rng_;
};

// pugixml's text of an element as ours defines it: the whole content when it
// is one text, else the text nodes that are not blanks only and the CDATA
// sections; nothing for an element with child elements.
std::string PugiText(const pugi::xml_node& e) {
  std::string out;
  // The nodes are counted before any text is taken, because a blank text counts only when it is
  // alone: <a> </a> gives " ", but a blank next to a CDATA section is dropped. Comments and
  // processing instructions are not in pugixml's tree under these flags, so they do not count.
  int nodes = 0;
  for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
    ++nodes;
    if (c.type() == pugi::node_element) return std::string();
  }
  for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_cdata) out += c.value();
    if (c.type() == pugi::node_pcdata) {
      std::string v = c.value();
      if (nodes == 1 || v.find_first_not_of(" \t\r\n") != std::string::npos) out += v;
    }
  }
  return out;
}

// Walks both trees in step, depth first, and adds every element visited to count. A failed ASSERT
// leaves only the current call, so callers must check HasFatalFailure afterwards.
void Compare(XmlDoc& doc, int entry, const pugi::xml_node& node, int* count) {
  ++*count;
  ASSERT_EQ(node.name(), doc.TagName(entry));
  // Attributes, by number and by name.
  doc.SetPosition(doc.Entry(entry).parent, entry, 0);
  int i = 0;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute(), ++i) {
    ASSERT_EQ(a.name(), doc.AttributeNameAt(i));
    ASSERT_EQ(a.value(), AnsiToUtf8(doc.AttributeValue(entry, a.name()).c_str())) << a.name();
  }
  // One past the last attribute the name is empty; this catches attributes that only our index
  // has.
  ASSERT_EQ("", doc.AttributeNameAt(i));
  ASSERT_EQ(PugiText(node), AnsiToUtf8(doc.TextOf(entry).c_str())) << doc.ElementPath(entry);
  // Zero ends the chain of siblings. A zero inside the loop means our index has too few children,
  // anything but zero after it means too many.
  int child = doc.Entry(entry).child;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    ASSERT_NE(0, child) << doc.ElementPath(entry);
    Compare(doc, child, c, count);
    child = doc.Entry(child).next;
  }
  ASSERT_EQ(0, child);
}

TEST(XmlDifferential, GeneratedDocumentsMatchPugixml) {
  int elements = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Generator g(seed);
    std::string utf8 = g.Document();
    pugi::xml_document pugi_doc;
    ASSERT_TRUE(pugi_doc.load_buffer(utf8.data(), utf8.size(), kPugiFlags, pugi::encoding_utf8)) << utf8;
    XmlDoc doc;
    // Our document is in the ANSI code page.
    int lost = 0;
    ASSERT_TRUE(doc.SetText(Utf8ToAnsi(utf8.c_str(), &lost))) << doc.Result() << "\n" << utf8;
    // A lost character would make the later comparison meaningless, so the generated text must fit
    // the ANSI code page entirely.
    ASSERT_EQ(0, lost);
    ASSERT_TRUE(doc.FindElement(nullptr));
    Compare(doc, doc.Current(), pugi_doc.document_element(), &elements);
    if (HasFatalFailure()) {
      ADD_FAILURE() << "seed " << seed << "\n" << utf8;
      return;
    }
  }
  // Guards against a generator that yields next to nothing: 300 documents must average more than
  // three elements.
  EXPECT_GT(elements, 1000);
}

std::string Utf16Bytes(const std::string& utf8, bool big_endian) {
  // The call without a buffer only counts the units; the second one fills the string sized from
  // it.
  std::u16string w((size_t)Utf8ToUtf16(nullptr, utf8.c_str(), (int)utf8.size()), u'\0');
  Utf8ToUtf16(w.data(), utf8.c_str(), (int)utf8.size());
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  // The euro sign U+20AC becomes AC 20 in little-endian and 20 AC in big-endian order.
  for (char16_t c : w) {
    char lo = (char)(c & 0xFF), hi = (char)(c >> 8);
    out += big_endian ? hi : lo;
    out += big_endian ? lo : hi;
  }
  return out;
}

TEST(XmlDifferential, FilesInEveryEncodingMatchPugixml) {
  for (unsigned seed = 1000; seed < 1040; ++seed) {
    Generator g(seed);
    // Only the element is generated, since each file gets its own declaration or mark, and that
    // has to come first.
    std::string body = g.Element(0);
    int lost = 0;
    std::string ansi = Utf8ToAnsi(body.c_str(), &lost);
    std::string latin1_decl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    const std::pair<const char*, std::string> files[] = {
        {"utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body},
        {"utf8bom", "\xEF\xBB\xBF" + body},
        {"utf16le", Utf16Bytes(body, false)},
        {"utf16be", Utf16Bytes(body, true)},
        // The euro sign is not in ISO-8859-1: only texts without it.
        {"latin1", ansi.find('\x80') == std::string::npos ? latin1_decl + ansi : std::string()},
    };
    for (const auto& f : files) {
      // An empty string marks a body that cannot be written in ISO-8859-1. References such as
      // &#x20AC; are plain ASCII and do not exclude it.
      if (f.second.empty()) continue;
      std::string path = kuvtest::test_folder() + "/" + f.first + std::to_string(seed) + ".xml";
      kuvtest::write_file(path, f.second);
      pugi::xml_document pugi_doc;
      // pugixml must find the encoding from the mark or declaration by itself, just as LoadFile
      // has to.
      ASSERT_TRUE(pugi_doc.load_file(path.c_str(), kPugiFlags, pugi::encoding_auto)) << f.first;
      XmlDoc doc;
      ASSERT_TRUE(doc.LoadFile(path.c_str())) << f.first << ": " << doc.Result();
      ASSERT_TRUE(doc.FindElement(nullptr));
      int elements = 0;
      Compare(doc, doc.Current(), pugi_doc.document_element(), &elements);
      if (HasFatalFailure()) {
        ADD_FAILURE() << f.first << " seed " << seed;
        return;
      }
    }
  }
}

}  // namespace
