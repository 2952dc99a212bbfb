/*
 * Turns the stored dash and message font settings into the tap time and font that the game state
 * carries.
 */
#include "shell/asset_loader.h"
#include "core/game_globals.h"
#include "core/system_settings.h"

void ApplySettings(GameGlobals& g) {
  g.g_DashTapMs = shell::DashTapMsFor(g.g_SystemSettings[shell::SystemSettings::kDash]);
  // A value other than 1 or 2 leaves the current font in place.
  const int32_t font = g.g_SystemSettings[shell::SystemSettings::kMessageFont];
  if (font == 1 || font == 2) g.g_MessageFont = MessageFontFor(font, g.g_GothicFont, g.g_MinchoFont);
}
