// A headless host with its main window open and a fresh user-data folder: what the start-up
// finds once the program start has chosen the folder and the launcher has answered.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sys/headless/headless_host.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "shell/shutdown.h"
#include "temp_folder.h"

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = sys::CreateHeadlessHost();
    const std::filesystem::path made = MakeTempFolder("tesari_startup");
    ASSERT_FALSE(made.empty());
    folder = made.string() + "/";
    gg.g_UserDataPath = folder;
    gg.g_FatalMessage.clear();
    gg.g_SystemSettings = core::SystemSettings{};
    // Silent music unless a test asks for the synthesizer: the soundfont takes a while to load.
    gg.g_SystemSettings[core::SystemSettings::kMusic] = 3;
    gg.g_ProgramTitle = "T";
  }

  void OpenWindow(bool windowed) {
    gg.g_WindowMode = windowed ? 1 : 0;
    ASSERT_TRUE(host->GetWindow().Open("T", !windowed));
    host->GetWindow().Show(true);
    gg.g_hWnd = &host->GetWindow();
    gg.g_Game = new Game();
  }

  void TearDown() override {
    ShutdownGame();
    std::filesystem::remove_all(folder);
    host.reset();
  }

  std::unique_ptr<sys::HeadlessHost> host;
  std::string folder;
};
