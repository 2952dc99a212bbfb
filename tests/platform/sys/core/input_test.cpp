/*
 * Feeds made-up key, stick, pad, trigger and button changes into the keyboard and controller
 * models and checks what a reader gets back. Each change passes two ways: into a queue of events,
 * which a read empties, and into a state that GetState copies out at once. The time stamps are
 * plain numbers handed in by the tests, so no device or clock is needed. A controller has to be
 * connected before its changes count, while a keyboard takes keys from the start until it loses
 * the focus.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sys/headless/input_models.h"

namespace {

using sys::ControllerModel;
using sys::InputEvent;
using sys::KeyboardModel;

// Takes up to 64 events in one read, more than any test here queues, so the queue is empty
// afterwards. The overflow flag is handed on only to a caller that asks for it.
std::vector<InputEvent> Drain(sys::Keyboard& k, bool* overflowed = nullptr) {
  InputEvent buf[64];
  auto r = k.ReadEvents(buf, 64);
  if (overflowed) *overflowed = r.overflowed;
  return {buf, buf + r.count};
}

std::vector<InputEvent> Drain(sys::Controller& c) {
  InputEvent buf[64];
  auto r = c.ReadEvents(buf, 64);
  return {buf, buf + r.count};
}

// Six calls give three events, because only a change of a key's state is queued. A press carries
// 0x80 as its data and a release 0.
TEST(Keyboard, EventsCarryCodeDataTimeAndRisingSequence) {
  KeyboardModel k;
  k.OnKey(0x2E, true, 1010);
  k.OnKey(0x2E, true, 1020);  // the system's auto-repeat: no event
  k.OnKey(0x2E, true, 1030);
  k.OnKey(0xC8, true, 1030);
  k.OnKey(0x2E, false, 1040);
  k.OnKey(0x2E, false, 1050);  // a release of a key that is up: nothing
  auto e = Drain(k);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].code, 0x2Eu); EXPECT_EQ(e[0].data, 0x80u); EXPECT_EQ(e[0].time, 1010u);
  EXPECT_EQ(e[1].code, 0xC8u); EXPECT_EQ(e[1].data, 0x80u); EXPECT_EQ(e[1].time, 1030u);
  EXPECT_EQ(e[2].code, 0x2Eu); EXPECT_EQ(e[2].data, 0u);    EXPECT_EQ(e[2].time, 1040u);
  EXPECT_LT(e[0].sequence, e[1].sequence);
  EXPECT_LT(e[1].sequence, e[2].sequence);
  uint8_t keys[256];
  k.GetState(keys);
  EXPECT_EQ(keys[0xC8], 0x80);
  EXPECT_EQ(keys[0x2E], 0);
  EXPECT_TRUE(Drain(k).empty());  // a read takes the events away
}

TEST(Keyboard, FullBufferKeepsTheOldestAndSaysSo) {
  KeyboardModel k;
  k.SetBufferSize(4);
  // Six presses, 0x10 to 0x15, meet room for four: 0x10 to 0x13 stay and the last two are lost as
  // events.
  for (uint8_t code = 0x10; code < 0x16; ++code) k.OnKey(code, true, 1000 + code);
  bool overflowed = false;
  auto e = Drain(k, &overflowed);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_TRUE(overflowed);
  EXPECT_EQ(e.front().code, 0x10u);
  EXPECT_EQ(e.back().code, 0x13u);
  // The state still saw every key, and the next read starts clean.
  uint8_t keys[256];
  k.GetState(keys);
  EXPECT_EQ(keys[0x15], 0x80);
  k.OnKey(0x10, false, 2000);
  e = Drain(k, &overflowed);
  EXPECT_EQ(e.size(), 1u);
  EXPECT_FALSE(overflowed);
}

TEST(Keyboard, PartialReadsLeaveTheRestInOrder) {
  KeyboardModel k;
  for (uint8_t code = 0x10; code < 0x15; ++code) k.OnKey(code, true, 0);
  InputEvent two[2];
  ASSERT_EQ(k.ReadEvents(two, 2).count, 2u);
  EXPECT_EQ(two[1].code, 0x11u);
  auto rest = Drain(k);
  ASSERT_EQ(rest.size(), 3u);
  EXPECT_EQ(rest[0].code, 0x12u);
}

// Losing the focus lets held keys go in the state but leaves no release event to read. The real
// release, coming after the focus is back, then finds the key already up and is dropped, while a
// new press counts again.
TEST(Keyboard, NoEventsWithoutFocusAndNoStuckKeysAfter) {
  KeyboardModel k;
  k.OnKey(0xCB, true, 10);
  Drain(k);
  k.SetFocused(false);
  uint8_t keys[256];
  k.GetState(keys);
  EXPECT_EQ(keys[0xCB], 0);  // held when the focus went: let go
  k.OnKey(0xCD, true, 20);
  EXPECT_TRUE(Drain(k).empty());
  k.SetFocused(true);
  k.OnKey(0xCB, false, 30);  // the release of the key held across the focus change
  EXPECT_TRUE(Drain(k).empty());
  k.OnKey(0xCB, true, 40);
  EXPECT_EQ(Drain(k).size(), 1u);
}

TEST(Controller, DeadZoneAndScaling) {
  // Travel past the dead zone is stretched over the whole range of 1000: for 18022, (18022 - 3276)
  // / (32767 - 3276) is one half, so 500. By the same sum 3300 comes to less than one unit and
  // gives 0.
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 0},        {3276, 0},       {-3276, 0},     {3300, 0},   // inside 10 %: centre
      {32767, 1000}, {-32768, -1000}, {-32767, -1000},             // the ends reach the range
      {18022, 500},  {-18022, -500},                               // half of the rest of the travel
  };
  for (auto [raw, expected] : cases)
    EXPECT_EQ(ControllerModel::ApplyDeadZone(raw), expected) << "raw " << raw;
}

// Nine calls, four events. Axis X has code 0 and axis Y code 4; button n has code 48 + n, so
// button 1 is 49. The trigger pressed here reports as button 7, code 55, once it is past half of
// 32767.
TEST(Controller, OneEventPerChangeOfTheReportedValue) {
  ControllerModel c;
  c.Connect();
  c.OnStick(ControllerModel::kAxisX, 1000, 5);     // inside the dead zone: no change reported
  c.OnStick(ControllerModel::kAxisX, 32767, 6);
  c.OnStick(ControllerModel::kAxisX, 32767, 7);    // same value: nothing
  c.OnStick(ControllerModel::kAxisY, -32768, 8);
  c.OnButton(1, true, 9);
  c.OnButton(1, true, 10);
  c.OnTrigger(true, 16000, 11);  // under half travel
  c.OnTrigger(true, 20000, 12);
  c.OnButton(12, true, 13);      // no such button
  auto e = Drain(c);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].code, 0u);  EXPECT_EQ(static_cast<int32_t>(e[0].data), 1000); EXPECT_EQ(e[0].time, 6u);
  EXPECT_EQ(e[1].code, 4u);  EXPECT_EQ(static_cast<int32_t>(e[1].data), -1000);
  EXPECT_EQ(e[2].code, 49u); EXPECT_EQ(e[2].data, 0x80u);
  EXPECT_EQ(e[3].code, 55u); EXPECT_EQ(e[3].data, 0x80u);
  sys::JoyState s;
  c.GetState(s);
  EXPECT_EQ(s.x, 1000);
  EXPECT_EQ(s.y, -1000);
  EXPECT_EQ(s.buttons[1], 0x80);
  EXPECT_EQ(s.buttons[7], 0x80);
  EXPECT_EQ(s.buttons[0], 0);
}

// A held pad direction gives the full 1000 and hides the stick. The stick's value is remembered
// meanwhile, so letting go of the pad reports 500 again without a new stick call.
TEST(Controller, DpadDrivesTheAxesOverTheStick) {
  ControllerModel c;
  c.Connect();
  c.OnStick(ControllerModel::kAxisX, 18022, 1);  // 500
  c.OnDpad(ControllerModel::kDpadLeft, true, 2);
  c.OnDpad(ControllerModel::kDpadLeft, false, 3);
  c.OnDpad(ControllerModel::kDpadDown, true, 4);
  auto e = Drain(c);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(static_cast<int32_t>(e[0].data), 500);
  EXPECT_EQ(static_cast<int32_t>(e[1].data), -1000);
  EXPECT_EQ(static_cast<int32_t>(e[2].data), 500);  // back to the stick
  EXPECT_EQ(e[3].code, 4u);
  EXPECT_EQ(static_cast<int32_t>(e[3].data), 1000);
}

TEST(Controller, UnplugReleasesEverythingWithEvents) {
  ControllerModel c;
  c.Connect();
  c.OnButton(0, true, 1);
  c.OnButton(9, true, 1);
  c.OnStick(ControllerModel::kAxisY, 32767, 1);
  // The presses are read away first, so that only the events of the unplugging are left to count.
  Drain(c);
  c.Disconnect(50);
  auto e = Drain(c);
  ASSERT_EQ(e.size(), 3u);
  // Buttons come before axes, and only what was not at rest gets an event: X never moved, so it
  // has none.
  EXPECT_EQ(e[0].code, 48u); EXPECT_EQ(e[0].data, 0u);
  EXPECT_EQ(e[1].code, 57u); EXPECT_EQ(e[1].data, 0u);
  EXPECT_EQ(e[2].code, 4u);  EXPECT_EQ(e[2].data, 0u);
  for (const auto& ev : e) EXPECT_EQ(ev.time, 50u);
  EXPECT_FALSE(c.IsConnected());
  sys::JoyState s;
  c.GetState(s);
  EXPECT_EQ(s.y, 0);
  EXPECT_EQ(s.buttons[9], 0);
  c.OnButton(2, true, 60);  // nothing is plugged in
  EXPECT_TRUE(Drain(c).empty());
  c.Connect();  // the next controller starts from rest
  c.GetState(s);
  EXPECT_EQ(s.x, 0);
  c.OnButton(2, true, 70);
  EXPECT_EQ(Drain(c).size(), 1u);
}

}  // namespace
