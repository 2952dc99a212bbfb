/*
 * ApplySettings tests the font value itself because MessageFontFor turns anything but 1 into
 * Gothic, which would replace the font in use.
 */
#include "core/system_settings.h"

#include "core/game_globals.h"

void ApplySettings(GameGlobals& g) {
  g.g_DashTapMs = core::DashTapMsFor(g.g_SystemSettings[core::SystemSettings::kDash]);
  const int32_t font = g.g_SystemSettings[core::SystemSettings::kMessageFont];
  if (font == 1 || font == 2) g.g_MessageFont = MessageFontFor(font, g.g_GothicFont, g.g_MinchoFont);
}

HFONT MessageFontFor(int32_t fontSetting, HFONT gothic, HFONT mincho) { return fontSetting == 1 ? mincho : gothic; }
