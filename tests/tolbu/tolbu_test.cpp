// The lift client against the simulated lift component: attach to a running
// instance or create one, the four method calls, and a missing component.
#include <gtest/gtest.h>

#include "connection.h"
#include "fixture.h"
#include "platform/com.h"
#include "sim/lift.h"
#include "tolbu.h"

namespace {

// The simulated lift forgets its calls and settings after each case.
const bool lift_reset = kuvtest::reset_after_each_case(sim::reset_lift);

using plat::com::Value;

class TolbuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading the library found no component: nothing is attached yet, and
    // the library and the component layer come back so through their state
    // registries after each case.
    sim::lift_state().calls.clear();
    sim::lift_state().instances = 0;
  }
  void TearDown() override { tolbu::detach(); }
};

TEST_F(TolbuTest, WithoutTheComponentEveryExportAnswersZero) {
  tolbu::attach();
  EXPECT_FALSE(tolbu::attached());
  EXPECT_EQ(tolbuAb(1), 0);
  EXPECT_EQ(tolbuAuf(2), 0);
  EXPECT_EQ(tolbuHalt(), 0);
  EXPECT_EQ(tolbuStatus(1), 0);
}

TEST_F(TolbuTest, ARunningInstanceIsUsedWithoutInitialisingTheLayer) {
  sim::install_lift(true);
  sim::lift_state().result = 7;
  tolbu::attach();
  ASSERT_TRUE(tolbu::attached());
  EXPECT_EQ(plat::com::initialize_calls(), 0);
  EXPECT_EQ(sim::lift_state().instances, 1);
  ASSERT_EQ(sim::lift_state().calls.size(), 1u);
  EXPECT_EQ(sim::lift_state().calls[0].dispatch_id, 0x60030001);
  EXPECT_EQ(tolbu::last_result(), 7);
  // A second attach keeps the connection.
  tolbu::attach();
  EXPECT_EQ(sim::lift_state().calls.size(), 1u);
}

TEST_F(TolbuTest, WithoutARunningInstanceOneIsCreated) {
  sim::install_lift(false);
  tolbu::attach();
  ASSERT_TRUE(tolbu::attached());
  EXPECT_EQ(plat::com::initialize_calls(), 1);
  EXPECT_EQ(sim::lift_state().instances, 1);
  tolbu::detach();
  EXPECT_FALSE(tolbu::attached());
  EXPECT_EQ(plat::com::uninitialize_calls(), 1);
}

TEST_F(TolbuTest, ExportsCallTheirMethodsWithTheirArgumentTypes) {
  sim::install_lift(true);
  tolbu::attach();
  sim::lift_state().calls.clear();
  sim::lift_state().result = 3;
  sim::lift_state().base_status = 0x02;
  EXPECT_EQ(tolbuAb(1), 3);
  EXPECT_EQ(tolbuStatus(0x10001), 0x06);  // lowering: 0x04 with the base 0x02
  EXPECT_EQ(tolbuAuf(2), 3);
  EXPECT_EQ(tolbuHalt(), 3);
  const auto& calls = sim::lift_state().calls;
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].dispatch_id, 0x60030005);
  EXPECT_EQ(calls[0].argument.type, Value::Type::Int32);
  EXPECT_EQ(calls[0].argument.value, 1);
  EXPECT_EQ(calls[1].dispatch_id, 0x60030004);
  EXPECT_EQ(calls[1].argument.type, Value::Type::Int16);
  EXPECT_EQ(calls[1].argument.value, 1);  // only the low 16 bits
  EXPECT_EQ(calls[2].dispatch_id, 0x60030006);
  EXPECT_EQ(calls[2].argument.value, 2);
  EXPECT_EQ(calls[3].dispatch_id, 0x60030008);
  EXPECT_EQ(calls[3].argument.type, Value::Type::Empty);
  EXPECT_EQ(tolbu::last_result(), 3);
}

TEST_F(TolbuTest, AStatusAnswerIsASignedSixteenBitValue) {
  sim::install_lift(true);
  tolbu::attach();
  sim::lift_state().base_status = -2;
  EXPECT_EQ(tolbuStatus(1), -2);
}

TEST_F(TolbuTest, AFailingComponentCallAnswersZero) {
  sim::install_lift(true);
  tolbu::attach();
  sim::lift_state().fail = true;
  EXPECT_EQ(tolbuAuf(1), 0);
  EXPECT_EQ(tolbuStatus(1), 0);
  sim::lift_state().fail = false;
}

}  // namespace
