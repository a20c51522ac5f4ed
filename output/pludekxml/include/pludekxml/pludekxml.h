// pludekxml: the reader of the XML transfer files.
//
// The measurement core calls xmlfile and xmlfile1 once at start-up (when the
// option XML= is set): they read play.xml and transfer.xml from the working
// folder, show what they find in message boxes, append a line to adraso.log
// and return 1234.
#pragma once
#include <cstddef>
#include <cstdint>

// The record the caller hands over.
struct aktxml {
  int32_t first;
  int32_t second;
  char text[80];
};
static_assert(sizeof(aktxml) == 88, "aktxml is two 32-bit numbers and 80 characters");
static_assert(offsetof(aktxml, second) == 4 && offsetof(aktxml, text) == 8, "aktxml layout");

extern "C" {
// pludekxml is built with hidden visibility: what this block declares is its
// export.
#pragma GCC visibility push(default)

// Shows the TITLE element of play.xml (caption "XML"), logs
// "xmlfile  aktxml<first>", returns 1234. The first argument is not read.
int xmlfile(int a, aktxml record);

// Walks transfer.xml (Parameters, Value, AcqList, Name, PlanListPos) with a
// message box per step, logs "xmlfile  paktxml<first>", then sets
// record->first to 17 and record->text to "abcd". Returns 1234.
int xmlfile1(int a, aktxml* record);

// Shows a box "xmlfile2" and returns 1234.
int xmlfile2();
#pragma GCC visibility pop
}
