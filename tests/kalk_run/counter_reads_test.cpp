// Counter-card reads against the simulated IK220 driver: the journal of
// driver calls is compared with the calling order the core keeps, for good
// reads, each fault, the exempt machines, ignored signal errors, the signal
// warnings and the two-card mode.
#include <algorithm>
#include <string>
#include <vector>

#include "interfaces/ik220.h"
#include "language_file.h"
#include "row_name.h"
#include "run_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using sim::ik220::Fault;

// The start-up of one channel.
Calls start_up(int k, bool stop = true) {
  // The list takes 1 as the value of parameter 2, which matches the channel flags SetUp sets to 1.
  // A case that clears a flag has to patch entry 1 of the list itself.
  std::string c = std::to_string(k);
  Calls calls = {"IK220Init(" + c + ")", "IK220WritePar(" + c + ",2,1)",
                 "IK220WritePar(" + c + ",8,1)", "IK220WritePar(" + c + ",9,1)"};
  // The start of the channels in two-card mode expects no stop for channel 1, so that call can be
  // left out.
  if (stop) calls.push_back("IK220Stop(" + c + ")");
  calls.push_back("IK220Reset(" + c + ")");
  calls.push_back("IK220WritePar(" + c + ",14,5)");
  return calls;
}

// The left operand is taken by value, so shared lists such as status0 stay unchanged when a case
// builds on them.
Calls operator+(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Calls status0 = {"IK220Status(0)", "IK220SignalStatus(0)"};
// One poll is enough here because the simulated latch is ready at once unless a case sets a poll
// count or the latch fault.
const Calls latch0 = {"IK220Latch(0,0)", "IK220Latched(0,0)", "IK220Read48(0,0)"};
// These calls end the expected list wherever a fault leads to a reference run. Cases that must not
// start one compare against a list without them.
const Calls reference0 = {"IK220Stop(0)", "IK220Reset(0)", "IK220StartRef(0)"};

class CounterReads : public runtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // The flags are numbered from 1 and the driver's channels from 0, so flag 1 belongs to channel
    // 0.
    for (int n = 1; n <= 8; ++n) *kalk::zaehlkanalflag(n) = 1;
    sim::machine::apply(sim::machine::parse("workpiece=100\n"));
    // The size of the factor is 0.02 mm per count: the 100 mm of the workpiece correspond to 5000
    // counts.
    kalk::lauf.signalperiode = -0.02;
    // The channel start-up case compares the journal without clearing it first, so it needs an
    // empty one from here.
    sim::ik220::reset();
  }
  // The return value only tells success (0) or failure (1). The position is left in achswert[axis]
  // and the error code in lesefehler, which the cases check separately.
  static int read(int axis = 0) { return fni_IK220Lesen(axis, 0); }
  // Two-card mode with the latch log on and the latch counters given, its
  // channels started.
  static void two_cards(int kesmar1, int kesmar2) {
    options("Logvorlix=1\r\n");
    kalk::lauf.zweikartenmodus = 1;
    kalk::glob.kesmar1 = kesmar1;
    kalk::glob.kesmar2 = kesmar2;
    // The start-up calls stay in the journal, so a case that compares the calls of a read must
    // clear it after this helper.
    fnl_IniIK220Kanaele(-1);
  }
  // A task of method 1 on machine type 14, sampled at speed 2, its channels
  // started and channel 0 answering that its frequency is exceeded.
  static void frequency_exceeded() {
    options("SPEED=2\r\n");
    kalk::glob.maschinentyp = 14;
    kalk::amp.mv = 1;
    fnl_IniIK220Kanaele(-1);
    // The fault is set after the start-up, so the channels start undisturbed and the first sample
    // is the first to meet it.
    sim::ik220::set_fault(0, Fault::frequency_exceeded);
  }
  // The latch log as the core wrote it.
  static std::string latch_log() {
    return kuvtest::read_file(kuvtest::test_folder() + "/avorlix.log");
  }
};

TEST_F(CounterReads, ChannelStartUpFollowsTheDriverOrder) {
  *kalk::zaehlkanalflag(1) = 0;
  fnl_IniIK220Kanaele(0);
  Calls expected = start_up(0);
  expected[1] = "IK220WritePar(0,2,0)";  // the configured parameter-2 value
  EXPECT_EQ(sim::ik220::calls(), expected);

  sim::ik220::clear_calls();
  *kalk::zaehlkanalflag(1) = 1;
  kalk::lauf.zweikartenmodus = 1;
  fnl_IniIK220Kanaele(-1);
  Calls all;
  // In two-card mode -1 starts channels 0 to 5, in ascending order and each completely before the
  // next.
  for (int k = 0; k < 6; ++k) all = all + start_up(k, k != 1);
  EXPECT_EQ(sim::ik220::calls(), all);

  sim::ik220::clear_calls();
  // Axes count from 1 here: axis 3 is expected to start channel 2 and no other.
  fnl_IniIK220Achse(3);
  EXPECT_EQ(sim::ik220::calls(), start_up(2));
}

TEST_F(CounterReads, GoodReadGivesThePositionInMm) {
  fnl_IniIK220Kanaele(-1);
  sim::ik220::clear_calls();
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(kalk::lauf.lesefehler, 0);
  EXPECT_NEAR(kalk::achswert[0], 100.0, 1e-9);
  EXPECT_NEAR(kalk::lauf.achswertroh, 100.0, 1e-9);
  EXPECT_EQ(sim::ik220::calls(), status0 + latch0);
  EXPECT_TRUE(plat::message_box_log().empty());
}

// Axis 0 stands at 100 mm and must read 200, while axis 1, placed at 10 mm, must still read 10
// under the same option.
TEST_F(CounterReads, EncoderPeriodOptionDoublesOnlyAxisZero) {
  options("ENCODER1-PERIOD=1\r\n");
  sim::machine::place(1, 10.0);
  fnl_IniIK220Kanaele(-1);
  EXPECT_EQ(read(0), 0);
  EXPECT_NEAR(kalk::achswert[0], 200.0, 1e-9);
  EXPECT_EQ(read(1), 0);
  EXPECT_NEAR(kalk::achswert[1], 10.0, 1e-9);
}

struct FaultCase {
  const char* name;
  Fault fault;
  int result;
  int code;
  // Left empty for the latch that never comes, whose number of polls is not fixed; the test checks
  // that journal by its shape.
  Calls calls;
  double value;  // 0: the no-value mark
};

class CounterFaults : public CounterReads, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CounterFaults, ReadAnswersAsThePartSays) {
  const FaultCase& c = GetParam();
  fnl_IniIK220Kanaele(-1);
  sim::ik220::clear_calls();
  sim::ik220::set_fault(0, c.fault);
  EXPECT_EQ(read(), c.result);
  EXPECT_EQ(kalk::lauf.lesefehler, c.code);
  // Zero can serve as the marker because no row expects a position of 0. A failed read must leave
  // exactly 999.9999 in the axis value, so an old position cannot pass for a new one.
  if (c.value == 0.0) EXPECT_DOUBLE_EQ(kalk::achswert[0], 999.9999);
  else EXPECT_NEAR(kalk::achswert[0], c.value, 1e-9);
  Calls got = sim::ik220::calls();
  if (c.fault == Fault::latch_never) {
    // The latch is polled at most 500 times (less when its time is up).
    ASSERT_GE(got.size(), 4u);
    // The 3 stands for the two status calls and the latch request that come before the polls.
    EXPECT_LE(got.size(), 3u + 500u);
    EXPECT_EQ(Calls(got.begin(), got.begin() + 3), (status0 + Calls{"IK220Latch(0,0)"}));
    // Checking every remaining entry also proves that a latch that timed out is followed neither
    // by a counter read nor by a reference run.
    for (size_t i = 3; i < got.size(); ++i) EXPECT_EQ(got[i], "IK220Latched(0,0)");
  } else {
    EXPECT_EQ(got, c.calls);
  }
}

// The rows differ in how far the read goes to recover. A status error restarts the count once;
// exceeded frequency and small amplitude repeat the whole channel start-up and start twice, the
// latter after clearing the error. All three end in a reference run. Contamination changes
// nothing: the read succeeds with the usual calls.
INSTANTIATE_TEST_SUITE_P(
    EachFault, CounterFaults,
    ::testing::Values(
        FaultCase{"StatusError", Fault::status_error, 1, 1,
                  status0 + Calls{"IK220Start(0)"} + reference0, 0.0},
        FaultCase{"FrequencyExceeded", Fault::frequency_exceeded, 1, 1,
                  status0 + start_up(0) + Calls{"IK220Start(0)", "IK220Start(0)"} + reference0, 0.0},
        FaultCase{"SmallAmplitude", Fault::small_amplitude, 1, 1,
                  status0 + Calls{"IK220ClearErr(0)"} + start_up(0) +
                      Calls{"IK220Start(0)", "IK220Start(0)"} + reference0,
                  0.0},
        FaultCase{"Contamination", Fault::contamination, 0, 0, status0 + latch0, 100.0},
        FaultCase{"LatchNever", Fault::latch_never, 1, 1, {}, 0.0}),
    kuvtest::RowName());

// The failed read starts the reference run, and the next good read counts from the mark: 100 mm
// less the mark at 40 mm gives 60.
TEST_F(CounterReads, AfterAReferenceRunTheCountStartsAtTheMark) {
  fnl_IniIK220Kanaele(-1);
  sim::machine::set_reference_mark(0, 40.0);
  sim::ik220::set_fault(0, Fault::status_error);
  EXPECT_EQ(read(), 1);
  sim::ik220::set_fault(0, Fault::none);
  EXPECT_EQ(read(), 0);
  EXPECT_NEAR(kalk::achswert[0], 60.0, 1e-9);
}

// On machine type 5 the code is 2 for the first error and 1 for a repeated one, and a good read in
// between makes the next error a first one again. The journal must show no reference run.
TEST_F(CounterReads, ExemptMachineCountsFirstAndRepeatedErrorsWithoutReferenceRun) {
  kalk::glob.maschinentyp = 5;
  fnl_IniIK220Kanaele(-1);
  sim::ik220::set_fault(0, Fault::status_error);
  sim::ik220::clear_calls();
  EXPECT_EQ(read(), 1);
  EXPECT_EQ(kalk::lauf.lesefehler, 2);
  EXPECT_EQ(read(), 1);
  EXPECT_EQ(kalk::lauf.lesefehler, 1);
  EXPECT_EQ(sim::ik220::calls(), (status0 + Calls{"IK220Start(0)"} + status0 + Calls{"IK220Start(0)"}));
  sim::ik220::set_fault(0, Fault::none);
  EXPECT_EQ(read(), 0);
  sim::ik220::set_fault(0, Fault::status_error);
  EXPECT_EQ(read(), 1);
  EXPECT_EQ(kalk::lauf.lesefehler, 2);  // first error after a good read
}

TEST_F(CounterReads, IgnoredSignalErrorsSpareTheReferenceRunButNeverGiveAGoodValue) {
  options("FARBE=2\r\n");
  fnl_IniIK220Kanaele(-1);
  sim::ik220::set_fault(0, Fault::status_error);
  sim::ik220::clear_calls();
  EXPECT_EQ(read(), 1);
  EXPECT_NE(kalk::lauf.lesefehler, 0);
  EXPECT_DOUBLE_EQ(kalk::achswert[0], 999.9999);
  EXPECT_EQ(sim::ik220::calls(), (status0 + Calls{"IK220Start(0)"}));
  int32_t error = 0;
  // The measuring call above the single read must pass the failure on too, with both an error and
  // the no-value mark.
  double v = fnd_AchsMesswert(0, &error, 1);
  EXPECT_NE(error, 0);
  EXPECT_DOUBLE_EQ(v, 999.9999);
}

// The latch comes from outside in this mode, so the journal holds no latch request: the read asks
// channels 0 and 1 for a latch and then reads the count.
TEST_F(CounterReads, TwoCardModeStoresItsValueAndReturnsSuccess) {
  two_cards(0, 0);
  sim::ik220::clear_calls();
  sim::ik220::trigger_latch(0, 0);
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(kalk::lauf.lesefehler, 0);
  EXPECT_NEAR(kalk::achswert[0], 100.0, 1e-9);
  EXPECT_EQ(sim::ik220::calls(),
            (status0 + Calls{"IK220Latched(0,0)", "IK220Latched(1,0)", "IK220Read48(0,0)"}));
  EXPECT_EQ(kalk::glob.kesmar1, 1);
  EXPECT_EQ(kalk::glob.kesmar2, 2);
  // No latch: the counters stay and the log gets no line.
  EXPECT_EQ(read(), 0);
  // The read before this one found no latch and still returned 0, so the return value does not
  // tell whether a latch came; only the counters and the log do.
  sim::ik220::trigger_latch(1, 0);
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(kalk::glob.kesmar1, 2);
  EXPECT_EQ(kalk::glob.kesmar2, -2);
  EXPECT_EQ(latch_log(), "\r\n glob.kesmar1=1 glob.kesmar2=2 \r\n glob.kesmar1=2 glob.kesmar2=-2 ");
}

TEST_F(CounterReads, TwoCardCounterRestartsAfterNineHundredLatches) {
  // The old content must be gone afterwards: when kesmar1 restarts from 900 at 1, the log is begun
  // anew, while kesmar2 goes on from 5 to 6.
  kuvtest::write_file(kuvtest::test_folder() + "/avorlix.log", "old lines\r\n");
  two_cards(900, 5);
  sim::ik220::trigger_latch(0, 0);
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(kalk::glob.kesmar1, 1);
  EXPECT_EQ(latch_log(), "\r\n glob.kesmar1=1 glob.kesmar2=6 ");
}

TEST_F(CounterReads, SignalWarningComesOncePerTaskAndNeverInsideTheSampleLoop) {
  frequency_exceeded();
  int32_t error = 0;
  double v = fnd_AchsMesswert(0, &error, 1);
  EXPECT_EQ(error, 1);
  EXPECT_DOUBLE_EQ(v, 999.9999);
  // Ten samples, each warning at most once (the reference run the first
  // sample started joins the frequency warning), answered Yes: they stay on.
  auto shown = [](const char* text) {
    int n = 0;
    for (const auto& box : plat::message_box_log()) n += box.text == text;
    return n;
  };
  // The literal is split after \xFC because the following b is a hex digit and would otherwise be
  // taken into the escape.
  const char* frequency = "Frequenz\xFC" "berschreitung - weiterhin melden?";
  EXPECT_EQ(shown(frequency), 1);
  EXPECT_EQ(shown("REF aktiv - weiterhin melden?"), 1);
  EXPECT_EQ(plat::message_box_log().size(), 2u);
  EXPECT_EQ(plat::message_box_log()[0].title, "Signal\xFC" "berwachung");
  // Entry 1 belongs to the frequency warning and entry 3 to the one for the reference run. Yes
  // leaves an entry at 1, No sets it to 0.
  EXPECT_EQ(kalk::lauf.signalmeldung[1], 1);
  sim::ik220::clear_calls();
  fnd_AchsMesswert(0, &error, 1);
  size_t in_task = plat::message_box_log().size();
  EXPECT_EQ(in_task, 2u);
  // A new task may warn once more.
  runtest::TaskStartCall task_start;
  task_start();
  fnd_AchsMesswert(0, &error, 1);
  EXPECT_EQ(shown(frequency), 2);
}

// The warnings and their title speak the language applied.
TEST_F(CounterReads, SignalWarningSpeaksTheLanguage) {
  kuvtest::write_file(kuvtest::test_folder() + "/en.lng",
                      kuvtest::nur_abschnitt13("38;62;\"Frequency exceeded - keep reporting?\"\n"
                                               "40;62;\"REF active - keep reporting?\"\n"
                                               "41;32;\"Signal monitoring\"\n"));
  kuvtest::sprache_anwenden("en.lng");
  frequency_exceeded();
  int32_t error = 0;
  fnd_AchsMesswert(0, &error, 1);
  const auto boxes = plat::message_box_log();
  ASSERT_EQ(boxes.size(), 2u);
  // The texts are sorted so that the case does not depend on which of the two warnings came first.
  std::vector<std::string> texts = {boxes[0].text, boxes[1].text};
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"Frequency exceeded - keep reporting?",
                                             "REF active - keep reporting?"}));
  EXPECT_EQ(boxes[0].title, "Signal monitoring");
}

// A No must outlast the task: after a new task start, two more reads with the fault still set add
// no box to the two already shown.
TEST_F(CounterReads, NoAnswerSwitchesOneWarningOffForTheRun) {
  kalk::glob.maschinentyp = 14;
  plat::set_message_box_policy([](const char*, const char*, unsigned) { return plat::IDNO; });
  fnl_IniIK220Kanaele(-1);
  sim::ik220::set_fault(0, Fault::frequency_exceeded);
  read();
  EXPECT_EQ(kalk::lauf.signalmeldung[1], 0);
  EXPECT_EQ(kalk::lauf.signalmeldung[3], 1);
  // The reference run the read started shows; the frequency warning does not.
  read();
  ASSERT_EQ(plat::message_box_log().size(), 2u);
  EXPECT_EQ(plat::message_box_log()[1].text, "REF aktiv - weiterhin melden?");
  EXPECT_EQ(kalk::lauf.signalmeldung[3], 0);
  runtest::TaskStartCall task_start;
  task_start();
  read();
  read();
  EXPECT_EQ(plat::message_box_log().size(), 2u);
}

TEST_F(CounterReads, SlowLatchWithinThePollBudgetGivesAValue) {
  fnl_IniIK220Kanaele(-1);
  sim::ik220::set_latch_polls(40);
  sim::ik220::clear_calls();
  EXPECT_EQ(read(), 0);
  EXPECT_NEAR(kalk::achswert[0], 100.0, 1e-9);
  size_t polls = 0;
  for (const auto& c : sim::ik220::calls()) polls += c == "IK220Latched(0,0)";
  // With 40 polls set, 40 answers say not ready and the 41st finds the latch.
  EXPECT_EQ(polls, 41u);
}

TEST_F(CounterReads, DriverLatchesInternallyAndByTheExternalInput) {
  fnl_IniIK220Kanaele(-1);
  sim::ik220::clear_calls();
  // Acceptance-run order: internal latch, polls, read of latch 0.
  IK220LatchInt(0);
  EXPECT_EQ(fnl_IK220LatchStatus(0, 0), 1);
  double count = 0.0;
  IK220Read48(0, 0, &count);
  EXPECT_NEAR(count, 5000.0, 1e-9);
  // Trigger poll: latch 1 only holds once the external input fired.
  EXPECT_EQ(fnl_IK220LatchStatus(0, 1), 0);
  sim::machine::place(0, 120.0);
  sim::ik220::trigger_latch(0, 1);
  // The slide moves on after the trigger to show that the latch holds the position of the trigger:
  // 120 mm gives 6000 counts, where 130 mm would give 6500.
  sim::machine::place(0, 130.0);
  EXPECT_EQ(fnl_IK220LatchStatus(0, 1), 1);
  IK220Read48(0, 1, &count);
  EXPECT_NEAR(count, 6000.0, 1e-9);
  EXPECT_EQ(fnl_IK220LatchStatus(0, 1), 0);  // reading clears the flag
  EXPECT_EQ(sim::ik220::calls(),
            (Calls{"IK220LatchInt(0)", "IK220Latched(0,0)", "IK220Read48(0,0)", "IK220Latched(0,1)",
                   "IK220Latched(0,1)", "IK220Read48(0,1)", "IK220Latched(0,1)"}));
}

TEST_F(CounterReads, IK121ReadWithoutLatchFailsWithTheNoValueMark) {
  EXPECT_EQ(fni_IK121Lesen(0), 1);
  EXPECT_EQ(kalk::lauf.lesefehler, 1);
  EXPECT_DOUBLE_EQ(kalk::achswert[0], 999.9999);
}

}  // namespace
