// The rebinding screens through the event runner's frame runner on scripted keys and buttons.
#include <algorithm>

#include "key_config_fixture.h"
#include "core/sound_slots.h"
#include "scene/key_binding_file.h"
#include "scene/window_display.h"
#include "texts/key_config.h"

namespace {

using namespace sys::key;
constexpr uint32_t kEnterKey = 0x1C;

class KeyboardConfigTest : public KeyConfigTest {};

TEST_F(KeyboardConfigTest, ABoundKeyIsSavedAndReadBack) {
  // Jump's key becomes A; then "おわる" beside it and "はい".
  Keys(100, 150, {kEnterKey, kA, kRight, kEnterKey, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kSaved);
  EXPECT_EQ(runner->Windows().screen, nullptr);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyJump], kA);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyMagic], kX);
  const auto bytes = sys::fs::ReadAll(Path("keyconf1.dat"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 40u + 24u * 7u);
  EXPECT_EQ(FileBinding(0, BindingId::kJump), kA);
  EXPECT_EQ(FileBinding(0, BindingId::kSkipMessage), kTab);
  EXPECT_EQ(dialogTexts, std::vector<std::string>{texts::key_config::QUESTION_DONE});
  EXPECT_FALSE(sys::fs::Exists(Path("keyconf2.dat")));
}

TEST_F(KeyboardConfigTest, KeysOutsideTheTableAreRefusedAndEnterCancelsTheWait) {
  // Waiting for jump's key: an arrow, Space and F1 do nothing, Enter gives up; then
  // "キャンセル" / "はい".
  Keys(100, 150, {kEnterKey, kUp, kSpace, kF1, kEnterKey, kRight, kDown, kDown, kEnterKey, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kLeftUnsaved);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyJump], kC);
  EXPECT_EQ(lastSelected, 8);
  EXPECT_FALSE(sys::fs::Exists(Path("keyconf1.dat")));
}

TEST_F(KeyboardConfigTest, AKeyBoundTwiceStopsTheSaveButNotTheCancel) {
  // Jump on X, which magic already has: "おわる" shows the error, OK, then "キャンセル".
  Keys(100, 150, {kEnterKey, kX, kRight, kEnterKey, kEnterKey, kDown, kDown, kEnterKey, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kLeftUnsaved);
  EXPECT_EQ(dialogTexts,
            (std::vector<std::string>{texts::key_config::ERROR_DUPLICATE, texts::key_config::QUESTION_CANCEL}));
  EXPECT_FALSE(sys::fs::Exists(Path("keyconf1.dat")));
  // Left without saving, the edited keys are still the ones in use.
  EXPECT_EQ(gg.g_KeySlots[input::kKeyJump], kX);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyMagic], kX);
}

TEST_F(KeyboardConfigTest, TheScreenStartsFromTheFileAndRestoresTheDefaultsOnlyOnScreen) {
  KeyConfigScreen saved;
  BuildKeyboardScreen(saved, gg);
  saved.items[0].keyCode = kA;
  ASSERT_EQ(saved.Save(), 1);
  const auto before = sys::fs::ReadAll(Path("keyconf1.dat"));
  gg.g_KeySlots[input::kKeyJump] = kQ;
  // Straight out through "キャンセル": the file's key is what is in use.
  Keys(100, 150, {kRight, kDown, kDown, kEnterKey, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kLeftUnsaved);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyJump], kA);
  // "もとにもどす" / "はい", then "キャンセル": the defaults are in use, the file keeps A.
  Keys(Elapsed() + 100, 150, {kRight, kDown, kEnterKey, kEnterKey, kDown, kEnterKey, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kLeftUnsaved);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyJump], kC);
  EXPECT_EQ(sys::fs::ReadAll(Path("keyconf1.dat")), before);
  EXPECT_EQ(FileBinding(0, BindingId::kJump), kA);
}

TEST_F(KeyboardConfigTest, TheMagicKeyConfirmsLikeEnter) {
  Keys(100, 150, {kX, kA, kRight, kX, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kSaved);
  EXPECT_EQ(FileBinding(0, BindingId::kJump), kA);
}

TEST_F(KeyboardConfigTest, SidewaysMovesStayInsideTheListButAlwaysSound) {
  // Left from the first column and Right from a row with no command beside it stay put.
  Keys(100, 150, {kLeft, kDown, kDown, kDown, kRight, kUp, kUp, kUp, kRight, kDown, kDown, kEnterKey, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kLeftUnsaved);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), kSoundMenuCursor), 11);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), kSoundConfirm), 2);
}

// A binding file that gives jump and the spirit one key is applied as it stands: the screen
// shows the pair's key names in red, refuses "おわる" while they share it, and saves once jump
// has a key of its own.
class LoadedPairTest : public WithWindowDisplay<KeyConfigTest> {
 protected:
  // Red pixels in the key cell of item k (six rows a column on the keyboard screen).
  int32_t RedInKeyCell(int32_t k) { return CountColour(40 + 292 * (k / 6) + 180, 88 + 24 * (k % 6), 96, 20, RGB(255, 0, 0)); }
};

TEST_F(LoadedPairTest, ALoadedPairShowsRedAndIsSavedOnlyOnceChanged) {
  const auto pair = keyfile::BindingFile(1000, 2, {{kA, BindingId::kJump}, {kA, BindingId::kSpirit}});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), pair.data(), pair.size()));
  KeyConfigScreen shown;
  BuildKeyboardScreen(shown, gg);
  ASSERT_EQ(shown.Load(), 1);
  ASSERT_TRUE(shown.CreateGdi());
  shown.Draw(gg.g_Display);
  Shot("TESARI_KEY_PAIR_PPM");
  EXPECT_GT(RedInKeyCell(0), 0) << "jump";
  EXPECT_GT(RedInKeyCell(2), 0) << "spirit";
  for (int32_t k : {1, 3, 4, 5}) EXPECT_EQ(RedInKeyCell(k), 0) << k;

  // "おわる": the error, OK; jump becomes B; "おわる" / "はい".
  Keys(100, 150, {kRight, kEnterKey, kEnterKey, kLeft, kEnterKey, kB, kRight, kEnterKey, kEnterKey});
  EXPECT_EQ(RunKeyboard(), RebindingScreen::kSaved);
  EXPECT_EQ(dialogTexts,
            (std::vector<std::string>{texts::key_config::ERROR_DUPLICATE, texts::key_config::QUESTION_DONE}));
  EXPECT_EQ(FileBinding(0, BindingId::kJump), kB);
  EXPECT_EQ(FileBinding(0, BindingId::kSpirit), kA);
}

class ControllerConfigTest : public KeyConfigTest {
 protected:
  bool WithController() const override { return true; }
  void SetUp() override {
    KeyConfigTest::SetUp();
    gg.g_KeySlots[input::kPadMagic] = 2;
  }
  static sys::ScriptedInput Button(uint32_t ms, uint32_t n, bool down) {
    return {sys::ScriptedInput::Kind::kButton, ms, n, down, 0};
  }
  static sys::ScriptedInput Stick(uint32_t ms, uint32_t axis, int32_t value) {
    return {sys::ScriptedInput::Kind::kAxis, ms, axis, false, value};
  }
};

TEST_F(ControllerConfigTest, ButtonsAreBoundClearedAndSaved) {
  // Jump: A is refused, button 7 taken. Magic and spirit (chosen by a button of the table):
  // Delete leaves them without a button, which is no duplicate. Up twice, the stick right onto
  // "おわる", the magic button twice.
  Keys(100, 150, {kEnterKey, kA});
  Input({Button(400, 7, true), Button(420, 7, false)});
  Keys(550, 150, {kDown, kEnterKey, kDelete, kDown});
  Input({Button(1150, 0, true), Button(1170, 0, false)});
  Keys(1300, 150, {kDelete, kUp, kUp});
  Input({Stick(1750, 0, 1000), Stick(1800, 0, 0), Button(1900, 2, true), Button(1920, 2, false),
         Button(2050, 2, true), Button(2070, 2, false)});
  EXPECT_EQ(RunController(), RebindingScreen::kSaved);
  EXPECT_EQ(gg.g_KeySlots[input::kPadJump], 7);
  EXPECT_EQ(gg.g_KeySlots[input::kPadMagic], input::kUnbound);
  EXPECT_EQ(gg.g_KeySlots[input::kPadSpirit], input::kUnbound);
  EXPECT_EQ(gg.g_KeySlots[input::kPadPause], 9);
  EXPECT_EQ(FileBinding(1, BindingId::kJump), 0x37u);
  EXPECT_EQ(FileBinding(1, BindingId::kMagicExamine), kNoKey);
  EXPECT_EQ(FileBinding(1, BindingId::kSpirit), kNoKey);
  EXPECT_EQ(FileBinding(1, BindingId::kLookUp), 0x35u);
  EXPECT_FALSE(sys::fs::Exists(Path("keyconf1.dat")));
}

TEST_F(ControllerConfigTest, TwoCommandsOnOneButtonAreRefused) {
  // Jump on button 2 (magic's): "おわる" shows the error; then "キャンセル".
  Keys(100, 150, {kEnterKey});
  Input({Button(250, 2, true), Button(270, 2, false)});
  Keys(400, 150, {kRight, kEnterKey, kEnterKey, kDown, kDown, kEnterKey, kEnterKey});
  EXPECT_EQ(RunController(), RebindingScreen::kLeftUnsaved);
  EXPECT_EQ(dialogTexts,
            (std::vector<std::string>{texts::key_config::ERROR_DUPLICATE, texts::key_config::QUESTION_CANCEL}));
  EXPECT_FALSE(sys::fs::Exists(Path("keyconf2.dat")));
}

}  // namespace
