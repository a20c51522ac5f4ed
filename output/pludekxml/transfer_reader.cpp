// The three exports of pludekxml: the readers of play.xml and transfer.xml
// and the message-box export. Each reader works on a document of its own,
// walks a fixed path of elements, shows every step's result and the element
// texts in message boxes (no owner, OK only, blocking until confirmed),
// appends one line to adraso.log and returns 1234 whatever it found.
#include "pludekxml/pludekxml.h"

#include <platform/msgbox.h>
#include <platform/text.h>
#include <platform/textfile.h>

#include <string>

#include "xml_doc.h"

using pludekxml::XmlDoc;

namespace {

constexpr int kResult = 1234;
constexpr const char* kLogFile = "adraso.log";

// Shows text in a message box under caption.
void show(const std::string& text, const char* caption) {
  plat::message_box(text.c_str(), caption, plat::MB_OK);
}

// Shows "true" or "false" under the caption of a step.
void xmlstep(const char* caption, bool ok) { show(ok ? "true" : "false", caption); }

}  // namespace

// Loads "play.xml" and shows the text of its TITLE element; logs the record's
// first number. a is not used. Answers 1234.
extern "C" int xmlfile(int a, aktxml record) {
  (void)a;
  try {
    XmlDoc doc;
    std::string text;
    doc.LoadFile("play.xml");
    doc.FindElement(nullptr);
    doc.EnterElement();
    doc.FindElement("TITLE");
    text = doc.ElementText();
    show(text, "XML");
  } catch (...) {
    // Out of memory: nothing more is shown.
  }
  plat::append_log(kLogFile, "xmlfile  aktxml%d\n", record.first);
  return kResult;
}

// Walks "transfer.xml" through Parameters/Value and AcqList/Name/PlanListPos,
// showing each step's outcome and the texts found; logs the record's first
// number, then fills the record with "abcd" and 17. Answers 1234.
extern "C" int xmlfile1(int a, aktxml* record) {
  (void)a;
  try {
    XmlDoc doc;
    std::string text;
    doc.LoadFile("transfer.xml");
    doc.FindElement(nullptr);
    doc.EnterElement();
    xmlstep("Parameters", doc.FindElement("Parameters"));
    xmlstep("IntoParameters", doc.EnterElement());
    xmlstep("Value", doc.FindElement("Value"));
    xmlstep("Value", doc.FindElement("Value"));
    text = doc.ElementText();
    show(text, "XML");
    xmlstep("OutOfElem", doc.LeaveElement());
    xmlstep("AcqList", doc.FindElement("AcqList"));
    xmlstep("Name", doc.FindChildElement("Name"));
    text = doc.ChildText();
    show(text, "XML");
    doc.EnterElement();
    doc.FindElement("PlanListPos");
    doc.EnterElement();
    doc.FindElement("Name");
    text = doc.ElementText();
    show(text, "XML");
  } catch (...) {
    // Out of memory: nothing more is shown.
  }
  if (record) {
    plat::append_log(kLogFile, "xmlfile  paktxml%d\n", record->first);
    plat::copy_text(record->text, "abcd");
    record->first = 17;
  } else {
    plat::append_log(kLogFile, "xmlfile  paktxml%d\n", 0);
  }
  return kResult;
}

// Shows "xmlfile2". Answers 1234.
extern "C" int xmlfile2() {
  show("xmlfile2", "xmlfile2");
  return kResult;
}
