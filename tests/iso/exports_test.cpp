// The library's exports by name, as the dialog kit and run-time loading bind
// them, and the exports that nothing in the running system calls.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "iso/iso.h"
#include "platform/msgbox.h"

namespace {

// Loads the library at run time and looks its exports up by name, then calls two of them directly
// through the header. The first test needs the handle from dlopen for each later step, so it stops
// if loading fails.
TEST(Exports, EveryExportIsFoundByItsName) {
  void* library = dlopen(ISO_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const char* exported[] = {
      "fii_Lehrenart_gn", "fii_Benutzt_gn", "fii_Beide_gn", "fii_Gageflag",
      "fii_Auswahl", "fii_Amiklasse", "ficpp_StandardZusammenstellung2", "fii_Standardcode",
      "ficpp_StandardZusammenstellung", "fii_Texttransfer", "fis_Lehrenbezeichnung",
      "ficpp_ListeHolen", "fii_HoleParameter", "fii_Accuracygrade", "fii_Orderkategorie",
      "fii_SatzStandard", "fiv_LanguageIso",
  };
  // EXPECT lets the loop go on, so one run names each missing export.
  for (const char* name : exported) EXPECT_NE(dlsym(library, name), nullptr) << name;
  // Internal routines stay inside the library.
  EXPECT_EQ(dlsym(library, "_ZN3iso16start_probe_pumpEv"), nullptr);
  // C++ names appear in mangled form, here iso::catalogue_code(int), so a rename or a new
  // parameter must be carried over to this string.
  EXPECT_EQ(dlsym(library, "_ZN3iso14catalogue_codeEi"), nullptr);
  using Lookup = int (*)(int, int);
  auto lehrenart = reinterpret_cast<Lookup>(dlsym(library, "fii_Lehrenart_gn"));
  ASSERT_NE(lehrenart, nullptr);
  EXPECT_EQ(lehrenart(11, 3), 8);
  dlclose(library);
}

TEST(Exports, SetStandardAnswersZero) { EXPECT_EQ(fii_SatzStandard(), 0); }

TEST(Exports, LanguageTestShowsTwoBoxesAndAnswersTheSecond) {
  int shown = 0;
  plat::clear_message_box_log();
  // The two boxes get different answers, so the return value shows which one was used. The policy
  // refers to the local counter and must not outlive it.
  plat::set_message_box_policy([&shown](const char*, const char*, unsigned) {
    return ++shown == 1 ? plat::IDOK : plat::IDCANCEL;
  });
  EXPECT_EQ(fiv_LanguageIso(), plat::IDCANCEL);
  std::vector<plat::MessageBoxCall> boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "fiv_LanguageIso");
  EXPECT_EQ(boxes[0].title, "Hallo-0");
  EXPECT_EQ(boxes[1].text, "fiv_LanguageIso");
  EXPECT_EQ(boxes[1].title, "Hallo");
  // The low four bits hold the button set; the mask drops icon and other flags.
  EXPECT_EQ(boxes[1].type & 0xF, plat::MB_OKCANCEL);
  plat::set_message_box_policy(nullptr);
}

}  // namespace
