# The game's sounds and tunes: tools/sfx renders every WAVE from its recipe tables,
# tools/tunes turns every assets/sound/tunes/<id>.tune into a Standard MIDI File.
# Included in top-level scope, so the resource library sees these custom commands.

set(SOUND_OUT ${CMAKE_BINARY_DIR}/generated/sound)

# The 65 sound lists' sounds, the two start-up voice banks, the rival witch and the dark spirit.
set(SOUND_WAVE_IDS
  1001 1002 1003 1004 1005 1006 1007 1008 1010)
foreach(range "1101;1120" "1201;1208" "1301;1328")
  list(GET range 0 first)
  list(GET range 1 last)
  foreach(id RANGE ${first} ${last})
    list(APPEND SOUND_WAVE_IDS ${id})
  endforeach()
endforeach()
list(APPEND SOUND_WAVE_IDS
  2301 2302 2303 2304 2311 2312 2313 2314 2315 2316 2317 2330 2331 2332 2333
  2341 2342 2343 2344 2345 2023 2024 2025 2026 2027 2028 2029
  2031 2033 2034 2035 2038 2039 2001 2041 2043 2044 2004 2005 2007
  2201 2202 2203 2204 2211 2221 2101 2102 2103 2104 2105 2106 2107 2108 2109)
foreach(id RANGE 2501 2515)
  list(APPEND SOUND_WAVE_IDS ${id})
endforeach()
list(APPEND SOUND_WAVE_IDS 2551 2552)

set(SOUND_MIDI_IDS
  3001 3002 3011 3012 3021 3022 3023 3024 3031
  3401 3402 3403 3404 3405 3406 3501 3901 3902 3903 3904)

set(sound_wave_files "")
foreach(id ${SOUND_WAVE_IDS})
  list(APPEND sound_wave_files ${SOUND_OUT}/${id}.wav)
endforeach()
add_custom_command(
  OUTPUT ${sound_wave_files}
  COMMAND sfx ${SOUND_OUT} ${SOUND_WAVE_IDS}
  DEPENDS sfx
  COMMENT "Rendering sound effects and voice clips"
  VERBATIM)

set(sound_tune_sources "")
set(sound_midi_files "")
foreach(id ${SOUND_MIDI_IDS})
  list(APPEND sound_tune_sources ${CMAKE_SOURCE_DIR}/assets/sound/tunes/${id}.tune)
  list(APPEND sound_midi_files ${SOUND_OUT}/${id}.mid)
endforeach()
add_custom_command(
  OUTPUT ${sound_midi_files}
  COMMAND tunes ${SOUND_OUT} ${sound_tune_sources}
  DEPENDS tunes ${sound_tune_sources}
  COMMENT "Writing the tunes as MIDI files"
  VERBATIM)

add_custom_target(sound_assets DEPENDS ${sound_wave_files} ${sound_midi_files})

foreach(id ${SOUND_WAVE_IDS})
  tesari_resource(WAVE ${id} ${SOUND_OUT}/${id}.wav DEPENDS sound_assets)
endforeach()
foreach(id ${SOUND_MIDI_IDS})
  tesari_resource(MIDI ${id} ${SOUND_OUT}/${id}.mid DEPENDS sound_assets)
endforeach()
