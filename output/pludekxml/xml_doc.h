// The XML document class of pludekxml and its text-file and encoding helpers.
//
// XmlDoc keeps a whole document as one text in the system's ANSI code page
// and, beside it, an index of the elements only: where each starts, how long
// it and its tags are, and its parent, first child and siblings. Everything
// else (text, comments, processing instructions, CDATA sections, the document
// type) is found again by scanning the text. The transfer reader loads files
// with LoadFile, moves with FindElement/EnterElement/LeaveElement and reads
// element texts; the class also offers node navigation, attributes, saved
// positions, element paths and editing that keeps text and index in step.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pludekxml {

// Flags of a text file and of a document.
constexpr uint32_t kFileUtf16Le = 0x1;
constexpr uint32_t kFileUtf8Bom = 0x4;
constexpr uint32_t kDocIgnoreCase = 0x8;
constexpr uint32_t kFileRead = 0x10;
constexpr uint32_t kFileWrite = 0x20;
constexpr uint32_t kFileAppend = 0x40;
constexpr uint32_t kFileUtf16Be = 0x80;
constexpr uint32_t kFileModes = kFileRead | kFileWrite | kFileAppend;
constexpr uint32_t kFileMarks = kFileUtf16Le | kFileUtf8Bom | kFileUtf16Be;

// Code pages used inside the class besides the real ones.
constexpr int kCodePageAnsi = 0;
constexpr int kCodePageUtf16 = 1200;
constexpr int kCodePageUtf8 = 65001;
constexpr int kCodePageUtf32 = 65005;

// Node types.
constexpr int kNodeEndOfText = -2;
constexpr int kNodeBad = -1;
constexpr int kNodeEndTag = 0;
constexpr int kNodeElement = 1;
constexpr int kNodeText = 2;
constexpr int kNodeWhitespace = 4;
constexpr int kNodeCData = 8;
constexpr int kNodeProcessing = 16;
constexpr int kNodeComment = 32;
constexpr int kNodeDoctype = 64;
constexpr int kNodeStrayEndTag = 128;
constexpr int kNodeBadCurrent = 0x8000;  // a bad node as the current node

// Marks in the flags of an element entry (bits 0-15 hold the depth).
constexpr uint32_t kEntryDepth = 0xFFFF;
constexpr uint32_t kEntryFreed = 0x20000;
constexpr uint32_t kEntryFirstChild = 0x80000;
constexpr uint32_t kEntryNotEnded = 0x100000;
constexpr uint32_t kEntryIllFormed = 0x200000;
constexpr uint32_t kEntryParseFailed = 0x800000;

// Limits of the tag-length field.
constexpr int kMaxStartTag = 0x3FFFFF;
constexpr int kMaxEndTag = 0x3FF;

// Flags of the editing operations.
constexpr int kEditCData = 0x1;         // PutText, NewElement: the text as a CDATA section
constexpr int kEditNoLineBreak = 0x2;   // InsertMarkup: no line of its own
constexpr int kEditSpacedEmpty = 0x4;   // NewElement: " />"
constexpr int kEditKeepRefs = 0x8;      // EncodeEntities: keep well-formed references
constexpr int kEditNoEndTag = 0x10;     // NewElement: no end tag
constexpr int kEditQuotes = 0x100;      // EncodeEntities: escape both quotes
constexpr int kEditChild = 0x4000;      // NewElement, NewSubdocument: as child of the current

// The state of one file while it is read or written.
struct TextFile {
  FILE* handle = nullptr;
  uint32_t flags = 0;
  int32_t length = 0;
  int32_t read_length = 0;
  int32_t unit_size = 1;
  int32_t units = 0;
  std::string description;
  std::string encoding;
};

// One conversion request.
struct EncodingConverter {
  std::string target;
  std::string source;
  const void* source_units = nullptr;
  int32_t source_count = 0;
  int32_t output_size = 0;
  bool lost = false;
};

// One element of the index: eight 32-bit fields.
struct ElementEntry {
  int32_t start;
  int32_t length;
  uint32_t tag_lengths;  // bits 0-21 start tag, 22-31 end tag
  uint32_t flags;
  int32_t parent;
  int32_t child;
  int32_t next;
  int32_t prev;
};
static_assert(sizeof(ElementEntry) == 32, "an index entry is eight 32-bit fields");
static_assert(offsetof(ElementEntry, tag_lengths) == 8 && offsetof(ElementEntry, flags) == 12);
static_assert(offsetof(ElementEntry, parent) == 16 && offsetof(ElementEntry, prev) == 28);

constexpr int kSegmentEntries = 65536;

// The entries in segments of 65536, reached through a table of segments.
struct ElementIndex {
  ElementEntry** segments = nullptr;
  int32_t size = 0;   // entries available
  int32_t slots = 0;  // slots of the segment table
};

// The tokenizer's position in a text.
struct ScanCursor {
  int32_t token_start = 0;
  int32_t token_end = -1;  // inclusive; below the start: empty token
  int32_t pos = 0;
  const char* text = nullptr;
  int32_t length = 0;
  uint32_t flags = 0;  // document flags; 0x8000 while the token is a quoted value
  int32_t attribute_offset = 0;
  int32_t attribute_blanks = 0;
  const uint8_t* lead = nullptr;  // lead bytes of the ANSI code page
  bool double_byte = false;       // the code page has lead bytes
  bool names_by_offset = false;   // start-tag names only as offsets (the parser)

  ScanCursor() = default;
  ScanCursor(const char* text, int32_t length, uint32_t flags);

  // Length of the character at p (2 for a lead byte with a byte after it).
  int CharLength(int32_t p) const { return (lead[(uint8_t)text[p]] && p + 1 < length) ? 2 : 1; }
  bool SkipBlanks();
  bool ReadName();
  std::string TokenText() const;
  bool NameMatches(const char* name) const;
  bool FindAttribute(const char* name, int index);
};
constexpr uint32_t kCursorQuoted = 0x8000;

// What one scan yields.
struct NodeToken {
  int32_t type = kNodeEndOfText;
  int32_t start = 0;
  int32_t length = 0;
  uint32_t flags = 0;  // 0x10000: empty element
  std::string text;    // tag name, target, or the error message of a bad node
  int32_t name_start = 0;   // where the name of a start tag lies in the text
  int32_t name_length = 0;
};
constexpr uint32_t kTokenEmpty = 0x10000;

int ScanNode(ScanCursor* cursor, NodeToken* node);
void PrepareCursor(ScanCursor* cursor);

// Saved positions: slots of a name, an entry and a flag word.
constexpr uint32_t kSlotCurrent = 1;
constexpr uint32_t kSlotChild = 2;
constexpr uint32_t kSlotUsed = 4;
constexpr uint32_t kSlotLast = 8;
struct PositionSlot {
  std::string name;
  int32_t entry = 0;
  uint32_t flags = 0;
};
struct PositionMap {
  std::vector<std::vector<PositionSlot>> buckets;
};

class XmlDoc {
 public:
  XmlDoc();
  ~XmlDoc();
  XmlDoc(const XmlDoc&) = delete;
  XmlDoc& operator=(const XmlDoc&) = delete;

  // Loading and saving (files in any of the known encodings).
  bool LoadFile(const char* path);
  bool SaveFile(const char* path);

  // The document text and its parse.
  bool SetText(const char* text);
  bool SetText(const std::string& text);
  bool SetText(std::string&& text);
  bool ParseDocument();
  int ParseElements(int parent, ScanCursor* cursor);
  bool DocumentValid() const;
  int AllocateEntry();
  bool GrowIndex(int wanted);

  // Element navigation.
  void SetPosition(int parent, int current, int child);
  bool FindElement(const char* name);
  bool FindChildElement(const char* name);
  bool EnterElement();
  bool LeaveElement();
  // The text of the current element, and of the child found last.
  std::string ElementText() { return TextOf(current_); }
  std::string ChildText() { return TextOf(child_); }
  std::string TextOf(int entry);
  int FindNamedSibling(int parent, int after, const char* name);

  // Nodes, attributes, names and paths.
  int NextNode(int kinds);
  bool CutNode();
  std::string NodeName();
  std::string AttributeNameAt(int n);
  std::string AttributeValue(int entry, const char* name);
  bool PutAttribute(int entry, const char* name, const char* value, int flags);
  bool PutAttribute(int entry, const char* name, int value, int flags);
  std::string TagName(int entry);
  std::string ElementPath(int entry);

  // Saved positions.
  bool StorePosition(const char* name, int map);
  bool RecallPosition(const char* name, int map);
  void PreparePositionMap(int buckets, int map);
  void PurgePositions();

  // Editing.
  bool PutText(int entry, const char* value, int flags);
  bool PutText(int entry, int value, int flags);
  std::string InnerMarkup(int entry);
  bool PutInnerMarkup(const char* markup);
  std::string ElementMarkup(int entry);
  bool NewElement(const char* name, const char* value, int flags);
  bool NewElement(const char* name, int value, int flags);
  bool NewSubdocument(const char* markup, int flags);
  bool NewNode(int type, const char* text, int flags);
  bool CutElement();
  bool CutChildElement();
  void CopyFrom(const XmlDoc& other);
  static bool NodeMarkup(int type, const char* text, std::string* markup);
  static std::string WrapCData(const char* text);
  void ReplaceRange(int offset, int length, const std::string& text);
  int InsertMarkup(int parent, int after, const std::string& markup, int flags);
  void ShiftFollowing(int entry, int delta, bool inside);
  void GrowLengths(int parent, int current, int delta);
  void LinkEntry(int parent, int after, int entry);
  void UnlinkEntry(int entry);
  void FreeEntry(int entry);
  void FreeSubtree(int entry);
  int CutEntry(int entry);
  bool CutNodeRange();

  // State, for callers and tests.
  const std::string& Text() const { return text_; }
  const std::string& Result() const { return result_; }
  uint32_t Flags() const { return flags_; }
  void SetFlags(uint32_t flags) { flags_ = flags; }
  int Parent() const { return parent_; }
  int Current() const { return current_; }
  int Child() const { return child_; }
  int NodeType() const { return node_type_; }
  int NodeOffset() const { return node_offset_; }
  int NodeLength() const { return node_length_; }
  int NextFree() const { return next_free_; }
  int IndexSize() const { return index_.size; }
  const ElementEntry& Entry(int n) const { return index_.segments[n >> 16][n & 0xFFFF]; }
  int Depth(int n) const { return (int)(Entry(n).flags & kEntryDepth); }
  int StartTagLength(int n) const { return (int)(Entry(n).tag_lengths & kMaxStartTag); }
  int EndTagLength(int n) const { return (int)(Entry(n).tag_lengths >> 22); }
  const ElementEntry* const* Segments() const { return index_.segments; }

 private:
  // Entry n of the element index (segments of 65536 entries).
  ElementEntry& E(int n) { return index_.segments[n >> 16][n & 0xFFFF]; }
  ScanCursor Cursor(int offset) const;
  template <bool DB>
  int ParseNodes(int parent, ScanCursor* cursor);
  void ClearIndex();
  void FreePositions();
  void CloseOpen(int from, int to, int parent);
  void ShiftAfter(int parent, int after, int delta);
  void ShiftSubtree(int entry, int delta);
  void SetDepthSubtree(int entry, int depth);
  void OpenContent(int entry);
  int ContentStart(int entry);
  int ContentEnd(int entry);
  int ElementEnd(int entry);
  int BlanksAfter(int offset);
  bool NodeText(int type, int offset, int length, std::string* out);
  int InsertParsed(int parent, int after, const std::string& markup, int flags, bool* well_formed);
  bool StoreAt(const char* name, int map, int entry, uint32_t flags);

  std::string text_;
  std::string result_;
  int32_t parent_ = 0;
  int32_t current_ = 0;
  int32_t child_ = 0;
  int32_t next_free_ = 1;
  int32_t free_list_ = 0;
  int32_t node_type_ = 0;
  int32_t node_offset_ = 0;
  int32_t node_length_ = 0;
  uint32_t flags_ = 0;
  std::vector<std::unique_ptr<PositionMap>> maps_;
  ElementIndex index_;
  std::vector<NodeToken> open_tags_;
  std::vector<int32_t> open_entries_;
  // While parsing, the first and last child of the element open at each
  // depth (0: the parent parsed into), so that a new element is linked
  // without walking to its predecessor.
  struct OpenChildren {
    int32_t first = 0;
    int32_t last = 0;
  };
  std::vector<OpenChildren> open_children_;
};

// Text files.
bool ReadFileText(const char* path, std::string* out, std::string* description, int* flags,
                  const std::string* forced);
bool WriteFileText(const char* path, const std::string& text, std::string* description, int* flags,
                   const std::string* forced);
bool OpenTextFile(const char* path, TextFile* file);
bool ReadRawUnits(void* buffer, TextFile* file);
bool ReadDecodedText(std::string* out, TextFile* file);
bool CloseTextFile(TextFile* file);
bool WriteRawUnits(const void* buffer, TextFile* file);
bool WriteEncodedText(const std::string& text, TextFile* file);

// Large texts. Texts from this size on are asked to be backed by huge pages.
constexpr size_t kHugeTextBytes = (size_t)8 << 20;
// The index of a text from this size on takes whole segments in huge pages.
constexpr size_t kHugeIndexTextBytes = (size_t)32 << 20;
// Makes room for length characters in *text, in huge pages when it is large.
void ReserveText(std::string* text, size_t length);

// Encodings.
std::string EncodingFromHeader(const char* text, int length);
std::string EncodingFromHeader(const char* text);
int CodePageOf(const char* name);
bool CodePagesDiffer(const char* a, const char* b);
int ConvertText(EncodingConverter* request, void* output);
std::string ConvertBytes(const char* target, const char* source, const void* units, int count,
                         bool* lost);
bool IsUtf8(const char* text, int length, int* multibyte_count);
int DecodeUtf8Char(const char* text, int* pos, int length);
void AppendUtf8(int code_point, char* output, int* count);
int DecodeUtf16Char(const char16_t* text, int* pos, int length);
void AppendUtf16(int code_point, char16_t* output, int* count);
std::string DecodeEntities(const char* text, int length);
std::string EncodeEntities(const char* text, int flags);
std::string SystemErrorText();
int Utf16ToUtf8(char* output, const char16_t* text, int output_size);
int Utf8ToUtf16(char16_t* output, const char* text, int length);
std::string Utf8ToAnsi(const char* text, int* lost);
int Utf8ToAnsiInPlace(char* text, int length, bool* lost);
std::string AnsiToUtf8(const char* text);

}  // namespace pludekxml
