// The kit's test access in a program that loads libdialogkit.so through the
// test driver: the kit's dynamic symbols are its C calls and the access, with
// no internal C++ name, and what the driver (or a test that links it)
// reaches of the kit's internals is the kit's own model, the one its C calls
// work on.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogkit/dialogkit.h"
#include "kit_fixture.h"
#include "library_symbols.h"
#include "test_access.h"

using kittest::integer_value;
using kittest::KitTest;
using kuvtest::object_of;

namespace {

// True when a path names libdialogkit.so.
bool is_kit(const std::string& path) {
  const std::string name = "/libdialogkit.so";
  return path.size() >= name.size() &&
         path.compare(path.size() - name.size(), name.size(), name) == 0;
}

// The kit's dynamic symbols: its C calls and the test access, no C++ name.
TEST(KitSymbols, NoInternalCxxNameIsVisible) {
  std::string cxx;
  int symbols = 0;
  ASSERT_TRUE(kuvtest::cxx_dynamic_symbols(DIALOGKIT_LIBRARY, cxx, symbols));
  EXPECT_GT(symbols, 30);
  EXPECT_EQ(cxx, "");
  void* kit = dlopen("libdialogkit.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(kit, nullptr);  // the driver loaded it
  EXPECT_NE(dlsym(kit, "dialogkit_test_access"), nullptr);
  EXPECT_NE(dlsym(kit, "DM_LoadDialog"), nullptr);
  EXPECT_NE(dlsym(kit, "FG_EventFunc"), nullptr);
  EXPECT_EQ(dlsym(kit, "_ZN9dialogkit5Model3getEv"), nullptr);      // the model
  EXPECT_EQ(dlsym(kit, "_ZN9dialogkit10RuleBudgetC1Ev"), nullptr);  // a rule's budget
  dlclose(kit);
}

// The kit's internals that the driver library forwards through the access
// reach the kit's own: the model is the one in libdialogkit.so, and it holds
// the dialog the driver loaded through the C calls as those calls see it.
TEST_F(KitTest, TheAccessReachesTheKitsOwnModel) {
  const dialogkit::TestAccess* access = dialogkit_test_access();
  ASSERT_NE(access, nullptr);
  dialogkit::Model& model = dialogkit::Model::get();
  EXPECT_EQ(&model, &access->Model_get());
  EXPECT_TRUE(is_kit(object_of(&model))) << object_of(&model);
  EXPECT_TRUE(is_kit(object_of(reinterpret_cast<const void*>(access->Model_get))));
  // The name the test calls is the driver's forwarder, not the kit's function.
  auto forwarder = static_cast<dialogkit::Model& (*)()>(&dialogkit::Model::get);
  EXPECT_FALSE(is_kit(object_of(reinterpret_cast<const void*>(forwarder))));

  const DM_ID id = DM_PathToID(0, "SttGruss");
  ASSERT_NE(id, 0u);
  EXPECT_EQ(model.path_to_id(0, "SttGruss"), id);
  dialogkit::Object* o = model.find(id);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->label, "SttGruss");
  EXPECT_EQ(model.text(*o, AT_text), "Hallo Welt");
  DM_Value v = integer_value(55);
  ASSERT_EQ(DM_SetValue(id, AT_xleft, 0, &v, 0), 1);
  EXPECT_EQ(model.integer(*o, AT_xleft), 55);
}

}  // namespace
